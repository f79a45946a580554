/*
 * Draws a sprite through shader effects and rebuilds their programs when the renderer is
 * recreated. An effect keeps its fragment source and a program state. ShaderSprite copies the
 * default effect's state pointer into the sprite's own, while the extra passes ask their effect
 * for its state at every draw. The sprite holds a reference to each effect it is given until it is
 * replaced or the sprite goes away.
 */
#include "engine/sprites/ShaderSprite.h"

#include <algorithm>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"

namespace engine {

ShaderEffect::ShaderEffect() {
    listener_ = EventListenerCustom::create(EVENT_RENDERER_RECREATED, [this](EventCustom*) { rebuild(); });
    // This reference keeps the listener alive for the destructor, which still needs the pointer to
    // remove it.
    listener_->retain();
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener_, -1);
}

ShaderEffect::~ShaderEffect() {
    if (programState_) programState_->release();
    // The callback captures this, so the listener has to leave the dispatcher before the effect is
    // gone.
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener_);
    listener_->release();
}

bool ShaderEffect::initProgramState(const std::string& fragmentFile) {
    FileUtils* fu = FileUtils::getInstance();
    std::string source = fu->getStringFromFile(fu->fullPathForFilename(fragmentFile));
    fragmentSource_ = source;
    GLProgram* program = GLProgram::createWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, source);
    // The old state goes even when the new program failed to build, so getGLProgramState then
    // returns null and not the earlier program.
    if (programState_) {
        programState_->release();
        programState_ = nullptr;
    }
    if (!program) return false;
    programState_ = GLProgramState::getOrCreateWithGLProgram(program);
    if (programState_) programState_->retain();
    return programState_ != nullptr;
}

void ShaderEffect::rebuild() {
    if (!programState_) return;
    GLProgram* program = programState_->getGLProgram();
    // The same program object is filled again, so states and sprites that already point to it need
    // no update.
    program->reset();
    program->initWithByteArrays(GLProgram::POSITION_TEXTURE_COLOR_NO_MVP_VERT, fragmentSource_);
    program->link();
}

bool ShaderEffectGreyScale::init() {
    // The result is not passed on: an effect whose program failed to build still exists, and a
    // sprite using it as default draws without an effect.
    initProgramState(kFragmentFile);
    return true;
}

ShaderSprite* ShaderSprite::create() {
    return createWithInit<ShaderSprite>();
}

ShaderSprite* ShaderSprite::create(const std::string& file) {
    return createWith<ShaderSprite>([&](ShaderSprite* s) { return s->initWithFile(file); });
}

ShaderSprite* ShaderSprite::createGreyCopy(Sprite* sprite) {
    ShaderSprite* copy = create();
    if (!copy) return nullptr;
    if (sprite) {
        copy->setPosition(sprite->getPosition());
        copy->setScale(sprite->getScaleX(), sprite->getScaleY());
        // An empty sprite has a null frame, which setSpriteFrame ignores, so its copy stays empty
        // too.
        copy->setSpriteFrame(sprite->getSpriteFrame());
    }
    copy->setEffect(ShaderEffectGreyScale::create());
    return copy;
}

ShaderSprite::ShaderSprite() { effects_.reserve(2); }

ShaderSprite::~ShaderSprite() {
    for (auto& p : effects_) p.effect->release();
    if (defaultEffect_) defaultEffect_->release();
}

void ShaderSprite::setEffect(ShaderEffect* effect) {
    if (effect == defaultEffect_) return;
    if (effect) {
        effect->setTarget(this);
        effect->retain();
    }
    if (defaultEffect_) defaultEffect_->release();
    defaultEffect_ = effect;
    // The state is read once, here. If the effect builds another state later, the sprite uses it
    // only after the effect is set again.
    setGLProgramState(effect ? effect->getGLProgramState() : nullptr);
}

void ShaderSprite::addEffect(ShaderEffect* effect, int64_t order) {
    if (!effect) return;
    effect->retain();
    effect->setTarget(this);
    effects_.push_back({order, effect});
    // Sorting on insertion lets draw find the negative orders at the front.
    std::sort(effects_.begin(), effects_.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
}

void ShaderSprite::queuePass(Renderer* renderer, const AffineTransform& transform, const Pass& pass) {
    GLProgramState* state = pass.effect->getGLProgramState();
    // A pass without a program is left out, since drawing it plain would cover the picture with a
    // copy of itself.
    if (state) queuePicture(renderer, transform, state->getEffect());
}

void ShaderSprite::draw(Renderer* renderer, const AffineTransform& transform) {
    if (!renderer || !frame_ || !renderer->isVisibleInView(transform, contentSize_)) return;
    // Orders 5, -2 and 0 are drawn as -2, the sprite's own picture, 0, 5. The iterator carries on
    // from the first loop into the second, so each pass is queued at most once.
    auto it = effects_.begin();
    for (; it != effects_.end() && it->order < 0; ++it) queuePass(renderer, transform, *it);
    queuePicture(renderer, transform, ownEffect());
    for (; it != effects_.end(); ++it) queuePass(renderer, transform, *it);
}

}  // namespace engine
