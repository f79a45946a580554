#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

struct PlistValue;

// An emitter read from a particle-designer ".plist". Particles are emitted at the node's
// origin at maxParticles / particleLifespan per second and drawn as one textured quad each.
// Randomness comes from a generator seeded the same way for every system, so a run
// repeats exactly. A file that is missing or not a particle plist gives a system that
// emits nothing and counts as finished.
// What a particle file defines. A file is read once per full path until engine::resetEngine(),
// and each system starts from its file's definition: an effect started in a step's frame reads
// and parses no file.
struct ParticleDefinition {
    // Free: particles stay where they were emitted in the world, so a moving emitter
    // leaves a trail. Relative: they stay put in the emitter's parent. Grouped: they
    // move with the emitter.
    enum class PositionType { Free, Relative, Grouped };
    enum class EmitterMode { Gravity, Radius };
    struct Color4F {
        float r = 0, g = 0, b = 0, a = 0;
    };

    bool loaded_ = false;
    float duration_ = -1;  // emits until stopped
    float emissionRate_ = 0;
    int total_ = 0;
    PositionType positionType_ = PositionType::Free;
    EmitterMode mode_ = EmitterMode::Gravity;

    float life_ = 0, lifeVar_ = 0;
    float angle_ = 0, angleVar_ = 0;
    Vec2 posVar_;
    float startSize_ = 0, startSizeVar_ = 0, endSize_ = 0, endSizeVar_ = 0;
    Color4F startColor_, startColorVar_, endColor_, endColorVar_;
    float startSpin_ = 0, startSpinVar_ = 0, endSpin_ = 0, endSpinVar_ = 0;
    // Gravity mode.
    Vec2 gravity_;
    float speed_ = 0, speedVar_ = 0;
    float radialAccel_ = 0, radialAccelVar_ = 0, tangentialAccel_ = 0, tangentialAccelVar_ = 0;
    // Radius mode.
    float startRadius_ = 0, startRadiusVar_ = 0, endRadius_ = 0, endRadiusVar_ = 0;
    float rotatePerSecond_ = 0, rotatePerSecondVar_ = 0;

    RefPtr<Texture2D> texture_;
    bool fallbackTexture_ = false;
};

class ParticleSystem : public Node, private ParticleDefinition {
public:
    static constexpr float DURATION_INFINITY = -1;
    using ParticleDefinition::EmitterMode;
    using ParticleDefinition::PositionType;

    static ParticleSystem* create(const std::string& plistFile);
    bool init(const std::string& plistFile);

    // Seconds of emission after a (re)start; DURATION_INFINITY emits until stopped.
    void setDuration(float seconds) { duration_ = seconds; }
    float getDuration() const { return duration_; }
    // Removes the system from its parent once it has stopped and its last particle died.
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }
    void setPositionType(PositionType type) { positionType_ = type; }
    PositionType getPositionType() const { return positionType_; }

    // Stops emitting; living particles run out their lives.
    void stopSystem();
    // Kills every particle and starts emitting again from the beginning.
    void resetSystem();
    bool isActive() const { return active_; }
    // Whether the file was read (false: the system stays empty).
    bool isLoaded() const { return loaded_; }

    size_t getParticleCount() const { return particles_.size(); }
    int getTotalParticles() const { return total_; }
    float getEmissionRate() const { return emissionRate_; }
    EmitterMode getEmitterMode() const { return mode_; }
    // The particle picture; a soft white dot when the file names none that can be read.
    Texture2D* getTexture() const { return texture_.get(); }
    bool isUsingFallbackTexture() const { return fallbackTexture_; }

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& transform) override;

private:
    struct Particle {
        Vec2 pos;       // offset from the emission point, in node space
        Vec2 startPos;  // emission point: world space (free) or parent space (relative)
        Color4F color, deltaColor;
        float size = 0, deltaSize = 0;
        float rotation = 0, deltaRotation = 0;
        float timeToLive = 0;
        // Gravity mode.
        Vec2 dir;
        float radialAccel = 0, tangentialAccel = 0;
        // Radius mode.
        float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
    };

    friend ParticleSystem* takeParticleSystem(std::string_view file);

    // A kept system nobody holds any more, made as a new one of its file: no particles, actions,
    // callbacks or children, the node's settings as a new node has them, emission from the
    // start and its update registered again.
    void startAsNew();
    bool readDefinition(const PlistValue& dict, const std::string& fullPath);
    void loadTexture(const std::string& name, const std::string& fullPath);
    void emitParticle();
    // Uniform in [-1, 1).
    float random11();
    Color4F randomColor(const Color4F& base, const Color4F& var);

    std::string fullPath_;
    std::vector<Particle> particles_;
    uint32_t rng_ = 0;
    bool active_ = false;
    bool autoRemove_ = false;
    float elapsed_ = 0;
    float emitCounter_ = 0;
};

}  // namespace engine
