#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"

namespace engine {

// A shader program: vertex and fragment source. The backends have no programmable
// stage, so linking picks the pixel effect the fragment source asks for with a
// `#pragma peaks_effect(grey)` line (GLSL compilers ignore unknown pragmas). A fragment
// source without `main` fails to link.
class GLProgram : public Ref {
public:
    // The engine's sprite vertex stage: position, texture coordinate and colour, no matrix.
    static const char* const POSITION_TEXTURE_COLOR_NO_MVP_VERT;

    static GLProgram* createWithByteArrays(const std::string& vertex, const std::string& fragment);
    bool initWithByteArrays(const std::string& vertex, const std::string& fragment);
    bool link();
    // Back to an empty, unlinked program (as after a lost context).
    void reset();

    bool isLinked() const { return linked_; }
    PixelEffect getEffect() const { return effect_; }
    const std::string& getFragmentSource() const { return fragment_; }

private:
    std::string vertex_, fragment_;
    bool linked_ = false;
    PixelEffect effect_ = PixelEffect::None;
};

// What a sprite draws with: a program (retained) and its bindings.
class GLProgramState : public Ref {
public:
    static GLProgramState* create(GLProgram* program);
    // One shared state per program, kept for the engine's life.
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    GLProgram* getGLProgram() const { return program_.get(); }
    PixelEffect getEffect() const { return program_ && program_->isLinked() ? program_->getEffect() : PixelEffect::None; }

private:
    RefPtr<GLProgram> program_;
};

}  // namespace engine
