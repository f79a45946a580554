/*
 * Checks shader source as plain text and wraps programs in reference-counted states. The two
 * sources are stored first, linking then scans them with regular expressions, and a state reports
 * the program's effect only while that program is linked. Shared states live in one map keyed by
 * program pointer.
 */
#include "engine/render/GLProgram.h"

#include <map>
#include <regex>

#include "engine/base/Engine.h"

namespace engine {

const char* const GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

GLProgram* GLProgram::createWithByteArrays(const std::string& vertex, const std::string& fragment) {
    return createWith<GLProgram>([&](GLProgram* p) { return p->initWithByteArrays(vertex, fragment) && p->link(); });
}

bool GLProgram::initWithByteArrays(const std::string& vertex, const std::string& fragment) {
    vertex_ = vertex;
    fragment_ = fragment;
    linked_ = false;
    effect_ = PixelEffect::None;
    return !vertex_.empty() && !fragment_.empty();
}

bool GLProgram::link() {
    static const std::regex mainFn(R"(\bvoid\s+main\s*\()");
    static const std::regex effect(R"(#pragma\s+peaks_effect\s*\(\s*(\w+)\s*\))");
    linked_ = std::regex_search(vertex_, mainFn) && std::regex_search(fragment_, mainFn);
    effect_ = PixelEffect::None;
    std::smatch m;
    if (linked_ && std::regex_search(fragment_, m, effect) && m[1] == "grey") effect_ = PixelEffect::Grey;
    return linked_;
}

void GLProgram::reset() {
    vertex_.clear();
    fragment_.clear();
    linked_ = false;
    effect_ = PixelEffect::None;
}

GLProgramState* GLProgramState::create(GLProgram* program) {
    if (!program) return nullptr;
    auto* s = new GLProgramState();
    s->program_.reset(program);
    s->autorelease();
    return s;
}

GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program) {
    using States = std::map<GLProgram*, RefPtr<GLProgramState>>;
    static States* states = nullptr;
    if (!program) return nullptr;
    engineInstance(states, [] { return new States(); }, [] {
        delete states;
        states = nullptr;
    });
    auto it = states->find(program);
    if (it != states->end()) return it->second.get();
    // create returns an autoreleased state, so the map's reference is what keeps it alive. The
    // state in turn holds the program, so the key's address cannot be freed and reused while the
    // entry exists.
    GLProgramState* s = create(program);
    (*states)[program].reset(s);
    return s;
}

}  // namespace engine
