/*
 * Reads particle effects from plists, runs them on the CPU and draws each particle as one quad.
 * init fills the ParticleDefinition base from a map shared by the systems, parsing a file only
 * when its full path is not in the map yet; startAsNew copies from the same map when a used system
 * is started again. update ages and moves the living particles, then emits new ones, then may end
 * the emission and take the node off its parent. draw only reads that state. Each system has its
 * own generator, so the order of the random draws in emitParticle is part of how an effect looks.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/base/Engine.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/sprites/Plist.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
// The designer's marker for "same as the start value".
constexpr float kSameAsStart = -1;
// A damaged file must not ask for more particles than a frame can sensibly hold.
constexpr int kMaxParticlesCap = 10000;
// Effects hold a few dozen to a few hundred; a damaged file's huge count does not take its
// room at once.
constexpr int kParticlesReserved = 512;
// Must not be zero: xorshift turns zero into zero, and every draw would then be -1.
constexpr uint32_t kSeed = 0x9e3779b9u;
constexpr int kFallbackTextureSize = 16;

// The definitions read, by full path (misses and damaged files too).
using Definitions = std::unordered_map<std::string, ParticleDefinition>;
Definitions* s_definitions = nullptr;

// The entries hold references to their textures, so deleting the map lets those go too.
Definitions& definitions() {
    return *engineInstance(s_definitions, [] { return new Definitions(); }, [] {
        delete s_definitions;
        s_definitions = nullptr;
    });
}

// Infinities and nan give 0, even +inf: std::clamp would pass a nan through, and rounding it to a
// byte has no defined result.
float clamp01(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }

float finiteOr(float v, float def) { return std::isfinite(v) ? v : def; }

uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(clamp01(v) * 255.0f)); }

// A white dot fading out towards its rim.
Texture2D* makeSoftDot() {
    // The texture goes out autoreleased, so the caller has to take its own reference.
    auto* tex = new Texture2D();
    if (!tex->initWithSize(kFallbackTextureSize, kFallbackTextureSize)) {
        delete tex;
        return nullptr;
    }
    uint8_t* px = tex->getPixels();
    const int pitch = tex->getPitch();
    const float c = (kFallbackTextureSize - 1) / 2.0f;
    for (int y = 0; y < kFallbackTextureSize; ++y) {
        for (int x = 0; x < kFallbackTextureSize; ++x) {
            const float d = std::sqrt((x - c) * (x - c) + (y - c) * (y - c)) / (c + 0.5f);
            // Rows are pitch bytes apart, which need not be the width times 4.
            uint8_t* p = px + y * pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            // Alpha falls with the square of the distance: next to the centre, at (7, 7), d is
            // 0.088 and alpha 253; at the middle of an edge, (0, 7), d is 0.94 and alpha 30; in
            // the corners d is above 1 and the clamp gives 0.
            p[3] = toByte(1.0f - d * d);
        }
    }
    tex->markDirty();
    tex->autorelease();
    return tex;
}

}  // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    return createWithInit<ParticleSystem>(plistFile);
}

// Succeeds for an unreadable file too: the system is then inactive, has no particles to emit and
// keeps loaded_ false.
bool ParticleSystem::init(const std::string& plistFile) {
    rng_ = kSeed;
    fullPath_ = FileUtils::getInstance()->fullPathForFilename(plistFile);
    const std::string& fullPath = fullPath_;
    auto& read = definitions();
    if (auto it = read.find(fullPath); it != read.end()) {
        static_cast<ParticleDefinition&>(*this) = it->second;
    } else {
        PlistValue root;
        // Each test guards the next one; readDefinition comes last because it writes into this
        // system.
        loaded_ = !fullPath.empty() && parsePlist(FileUtils::getInstance()->getStringFromFile(fullPath), root) &&
                  root.type == PlistValue::Type::Dict && readDefinition(root, fullPath);
        if (!loaded_) {
            total_ = 0;
            emissionRate_ = 0;
            // With no name to look for this goes straight to the soft dot.
            loadTexture("", "");
        }
        // Stored before a caller can reach setDuration or setPositionType, so the map keeps the
        // values as read. A failure is stored as well, and the file is not tried again while the
        // map lives.
        read.emplace(fullPath, static_cast<const ParticleDefinition&>(*this));
    }
    active_ = loaded_;
    // Room for the particles up front (within reason), so the frames that emit them do not
    // grow the list as it fills.
    particles_.reserve(static_cast<size_t>(std::min(total_, kParticlesReserved)));
    scheduleUpdate();
    return true;
}

void ParticleSystem::startAsNew() {
    // What ran on it before it was let go goes with that use.
    cleanup();
    removeAllChildren();
    delayedCalls_ = false;
    auto& read = definitions();
    // The setters write into this system's own copy of the definition, so it is taken afresh from
    // the map.
    if (auto it = read.find(fullPath_); it != read.end()) static_cast<ParticleDefinition&>(*this) = it->second;
    resetSettings();
    // clear keeps the vector's room, so the next run can fill it without allocating.
    particles_.clear();
    // The same seed as in init makes the reused system repeat what a new one would do.
    rng_ = kSeed;
    active_ = loaded_;
    autoRemove_ = false;
    elapsed_ = 0;
    emitCounter_ = 0;
    scheduleUpdate();
}

// Fails only without maxParticles, and then before anything is written; other missing keys take
// their defaults.
bool ParticleSystem::readDefinition(const PlistValue& d, const std::string& fullPath) {
    if (!d.find("maxParticles")) return false;
    // Damaged numbers (inf, nan) read as the default.
    auto num = [&d](const std::string& key, float def = 0) { return finiteOr(d.getFloat(key, def), def); };
    const float maxParticles = num("maxParticles");
    // Clamped while still a float, since casting a value beyond int's range is undefined: 1e12
    // becomes 10000.
    total_ = static_cast<int>(std::clamp(maxParticles, 0.0f, static_cast<float>(kMaxParticlesCap)));
    duration_ = num("duration", DURATION_INFINITY);
    // Any negative duration becomes the one marker for endless emission.
    if (duration_ < 0) duration_ = DURATION_INFINITY;

    life_ = std::max(0.0f, num("particleLifespan"));
    lifeVar_ = num("particleLifespanVariance");
    angle_ = num("angle");
    angleVar_ = num("angleVariance");
    posVar_ = Vec2(num("sourcePositionVariancex"), num("sourcePositionVariancey"));
    startSize_ = num("startParticleSize");
    startSizeVar_ = num("startParticleSizeVariance");
    // A missing key reads as the marker, so the particle keeps its starting size.
    endSize_ = num("finishParticleSize", kSameAsStart);
    endSizeVar_ = num("finishParticleSizeVariance");

    auto color = [&](const std::string& prefix) {
        return Color4F{num(prefix + "Red"), num(prefix + "Green"), num(prefix + "Blue"), num(prefix + "Alpha")};
    };
    startColor_ = color("startColor");
    startColorVar_ = color("startColorVariance");
    endColor_ = color("finishColor");
    endColorVar_ = color("finishColorVariance");

    startSpin_ = num("rotationStart");
    startSpinVar_ = num("rotationStartVariance");
    endSpin_ = num("rotationEnd");
    endSpinVar_ = num("rotationEndVariance");

    mode_ = d.getFloat("emitterType") == 1 ? EmitterMode::Radius : EmitterMode::Gravity;
    gravity_ = Vec2(num("gravityx"), num("gravityy"));
    speed_ = num("speed");
    speedVar_ = num("speedVariance");
    radialAccel_ = num("radialAcceleration");
    radialAccelVar_ = num("radialAccelVariance");
    tangentialAccel_ = num("tangentialAcceleration");
    tangentialAccelVar_ = num("tangentialAccelVariance");
    startRadius_ = num("maxRadius");
    startRadiusVar_ = num("maxRadiusVariance");
    endRadius_ = num("minRadius");
    endRadiusVar_ = num("minRadiusVariance");
    rotatePerSecond_ = num("rotatePerSecond");
    rotatePerSecondVar_ = num("rotatePerSecondVariance");

    const int posType = d.getInt("positionType");
    positionType_ = posType == 1 ? PositionType::Relative : posType == 2 ? PositionType::Grouped : PositionType::Free;

    // 100 particles of 2 seconds give 50 a second, which keeps about total_ alive once the effect
    // is running. A zero life would divide by zero, so it emits nothing.
    emissionRate_ = life_ > 0 ? static_cast<float>(total_) / life_ : 0;
    loadTexture(d.getString("textureFileName"), fullPath);
    return true;
}

// Looks beside the plist first, then asks the cache for the bare name, then falls back to the soft
// dot.
void ParticleSystem::loadTexture(const std::string& name, const std::string& fullPath) {
    Texture2D* tex = nullptr;
    if (!name.empty()) {
        auto* cache = TextureCache::getInstance();
        const std::filesystem::path beside = std::filesystem::path(fullPath).parent_path() / name;
        if (!fullPath.empty() && std::filesystem::is_regular_file(beside)) tex = cache->addImage(beside.string());
        if (!tex) tex = cache->addImage(name);
    }
    fallbackTexture_ = tex == nullptr;
    texture_.reset(tex ? tex : makeSoftDot());
}

void ParticleSystem::stopSystem() {
    active_ = false;
    elapsed_ = duration_ >= 0 ? duration_ : elapsed_;
    emitCounter_ = 0;
}

// The generator is not seeded again, so the new run draws other values than the last; startAsNew
// does seed it. active_ follows loaded_, so a system without a definition stays stopped.
void ParticleSystem::resetSystem() {
    particles_.clear();
    active_ = loaded_;
    elapsed_ = 0;
    emitCounter_ = 0;
}

float ParticleSystem::random11() {
    // xorshift32: small, fast and the same on every platform.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // Maps the 32 bits onto a span of 2 around zero: 0x40000000 gives -0.5 and 0x80000000 gives 0.
    return static_cast<float>(rng_) / 2147483648.0f - 1.0f;
}

ParticleSystem::Color4F ParticleSystem::randomColor(const Color4F& base, const Color4F& var) {
    Color4F c;
    c.r = clamp01(base.r + var.r * random11());
    c.g = clamp01(base.g + var.g * random11());
    c.b = clamp01(base.b + var.b * random11());
    c.a = clamp01(base.a + var.a * random11());
    return c;
}

// Picks a start and an end value for each property and stores the difference over the life as a
// change per second, so update only has to add. Adding, dropping or reordering a random draw here
// changes every later particle of the effect.
void ParticleSystem::emitParticle() {
    Particle p;
    p.timeToLive = std::max(0.0f, life_ + lifeVar_ * random11());
    p.pos = Vec2(posVar_.x * random11(), posVar_.y * random11());
    if (positionType_ == PositionType::Free) {
        p.startPos = getNodeToWorldTransform().apply(Vec2());
    } else if (positionType_ == PositionType::Relative) {
        p.startPos = position_;
    }

    p.color = randomColor(startColor_, startColorVar_);
    const Color4F end = randomColor(endColor_, endColorVar_);
    // A variance larger than the life can leave no time to live; 1 then stands in as the divisor,
    // and the next update drops the particle.
    const float life = p.timeToLive > 0 ? p.timeToLive : 1.0f;
    // Alpha going from 1 to 0 over 2 seconds gives -0.5 a second.
    p.deltaColor = {(end.r - p.color.r) / life, (end.g - p.color.g) / life, (end.b - p.color.b) / life,
                    (end.a - p.color.a) / life};

    p.size = std::max(0.0f, startSize_ + startSizeVar_ * random11());
    if (endSize_ != kSameAsStart) {
        const float endSize = std::max(0.0f, endSize_ + endSizeVar_ * random11());
        p.deltaSize = (endSize - p.size) / life;
    }
    p.rotation = startSpin_ + startSpinVar_ * random11();
    const float endSpin = endSpin_ + endSpinVar_ * random11();
    p.deltaRotation = (endSpin - p.rotation) / life;

    const float a = (angle_ + angleVar_ * random11()) * kDegToRad;
    if (mode_ == EmitterMode::Gravity) {
        const float speed = speed_ + speedVar_ * random11();
        p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
        p.radialAccel = radialAccel_ + radialAccelVar_ * random11();
        p.tangentialAccel = tangentialAccel_ + tangentialAccelVar_ * random11();
    } else {
        p.radius = startRadius_ + startRadiusVar_ * random11();
        if (endRadius_ != kSameAsStart) {
            const float endRadius = endRadius_ + endRadiusVar_ * random11();
            p.deltaRadius = (endRadius - p.radius) / life;
        }
        p.angle = a;
        // In radians per second in spite of the field's name, as update adds it to an angle in
        // radians.
        p.degreesPerSecond = (rotatePerSecond_ + rotatePerSecondVar_ * random11()) * kDegToRad;
        // Replaces the position drawn from posVar_. The minus signs put angle 0 to the left:
        // radius 50 gives (-50, 0).
        p.pos = Vec2(-std::cos(a) * p.radius, -std::sin(a) * p.radius);
    }
    particles_.push_back(p);
}

void ParticleSystem::update(float dt) {
    // Age and move the living particles first, so a new particle lives its full span.
    size_t alive = 0;
    for (Particle& p : particles_) {
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) continue;
        if (mode_ == EmitterMode::Gravity) {
            Vec2 radial;
            const float len = p.pos.length();
            // A particle exactly on the emission point has no direction outwards; the test avoids
            // dividing by zero.
            if (len > 0) radial = p.pos / len;
            // The outward direction turned a quarter counterclockwise, times the acceleration.
            const Vec2 tangential(-radial.y * p.tangentialAccel, radial.x * p.tangentialAccel);
            p.dir += (radial * p.radialAccel + tangential + gravity_) * dt;
            p.pos += p.dir * dt;
        } else {
            p.angle += p.degreesPerSecond * dt;
            p.radius += p.deltaRadius * dt;
            p.pos = Vec2(-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius);
        }
        p.color.r += p.deltaColor.r * dt;
        p.color.g += p.deltaColor.g * dt;
        p.color.b += p.deltaColor.b * dt;
        p.color.a += p.deltaColor.a * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        // Closes the gaps in place and keeps the order: with the second of five dead, the last
        // three move down one slot and resize cuts the tail.
        particles_[alive++] = p;
    }
    particles_.resize(alive);

    if (active_) {
        if (emissionRate_ > 0) {
            const float interval = 1.0f / emissionRate_;
            // Time is not saved up while the system is full, or a burst would follow as soon as
            // particles died.
            if (particles_.size() < static_cast<size_t>(total_)) emitCounter_ += dt;
            // At 50 a second the interval is 0.02, so a frame of 0.05 emits two and carries 0.01
            // over.
            while (particles_.size() < static_cast<size_t>(total_) && emitCounter_ >= interval) {
                emitParticle();
                emitCounter_ -= interval;
            }
        }
        elapsed_ += dt;
        // Checked after emitting, so the step that reaches the duration still emits.
        if (duration_ >= 0 && elapsed_ >= duration_) stopSystem();
    }

    if (!active_ && particles_.empty() && autoRemove_ && parent_) {
        // May release the last reference: nothing may touch members after this.
        removeFromParent();
        return;
    }
}

void ParticleSystem::draw(Renderer* renderer, const AffineTransform& transform) {
    if (particles_.empty() || !texture_) return;
    AffineTransform toNode;
    if (positionType_ == PositionType::Free) {
        // Brings world emission points into node space: one at x 100, seen from an unturned,
        // unscaled node now at x 130, lands at -30 and so stays put on screen.
        toNode = transform.inverse();
    } else if (positionType_ == PositionType::Relative) {
        toNode = getParentToNodeTransform();
    }
    const float tw = static_cast<float>(texture_->getPixelsWide());
    const float th = static_cast<float>(texture_->getPixelsHigh());
    const std::array<Vec2, 4> tc = {Vec2(0, th), Vec2(tw, th), Vec2(tw, 0), Vec2(0, 0)};
    const Color3B& tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.0f;
    for (const Particle& p : particles_) {
        if (p.size <= 0) continue;
        Vec2 c = p.pos;
        if (positionType_ != PositionType::Grouped) c += toNode.apply(p.startPos);
        // Particle spin is clockwise in degrees, like node rotation.
        const float r = -p.rotation * kDegToRad;
        const float cs = std::cos(r), sn = std::sin(r);
        const AffineTransform local{cs, sn, -sn, cs, c.x, c.y};
        // Red 0.5 under a tint of 128 gives 64. toByte also clamps colours that have run past
        // their end value.
        const Color4B color(toByte(p.color.r * tint.r / 255.0f), toByte(p.color.g * tint.g / 255.0f),
                            toByte(p.color.b * tint.b / 255.0f), toByte(p.color.a * opacity));
        const float h = p.size / 2;
        renderer->drawTexturedQuad(transform * local, Rect(-h, -h, p.size, p.size), texture_.get(), tc, color,
                                   globalZ_);
    }
}

}  // namespace engine
