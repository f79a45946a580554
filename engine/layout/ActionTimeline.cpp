/*
 * Plays keyframed tracks on a node and its named descendants. gotoFrameAndPlay and
 * gotoFrameAndPause choose the range and may be called before or after the action has a target;
 * bind then resolves each track's path to a node, and applyFrame blends the surrounding keys and
 * writes the result. step moves time_, which counts frames rather than seconds, and applies the
 * whole frame reached. bound_ runs parallel to the data's tracks, so the two share an index.
 */
#include "engine/layout/ActionTimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/layout/LayoutSchema.h"
#include "engine/scene/Node.h"
#include "engine/sprites/Sprite.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr double kFrameEpsilon = 1e-4;

// Four parabolas of one steepness, since 7.5625 is 2.75 squared. Neighbouring pieces meet at 1,
// and the added constants lift the low point of each bounce: 0.75, 0.9375, 0.984375.
float bounceOut(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float elastic(float t, float period, bool out) {
    // The ends are returned as they are because the decaying sine comes only near 0 or 1 there.
    if (t <= 0 || t >= 1) return t;
    const float s = period / 4;
    if (out) return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
    t -= 1;
    return -std::pow(2.0f, 10 * t) * std::sin((t - s) * 2 * kPi / period);
}

// Back and elastic eases overshoot, so a blended value can leave the byte range; 280 has to become
// 255 and not wrap to 24.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

float applyTimelineEase(TimelineEase ease, float t) {
    using E = TimelineEase;
    constexpr float kBack = 1.70158f, kBackInOut = kBack * 1.525f;
    switch (ease) {
        case E::Linear: return t;
        // Between two keys progress stays below 1, so the first key's value holds until the next
        // key is reached.
        case E::Hold: return t >= 1 ? 1 : 0;
        case E::SineIn: return 1 - std::cos(t * kPi / 2);
        case E::SineOut: return std::sin(t * kPi / 2);
        case E::SineInOut: return -0.5f * (std::cos(kPi * t) - 1);
        case E::QuadIn: return t * t;
        case E::QuadOut: return t * (2 - t);
        case E::QuadInOut: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case E::CubicIn: return t * t * t;
        case E::CubicOut: { float u = t - 1; return u * u * u + 1; }
        case E::CubicInOut: { if (t < 0.5f) return 4 * t * t * t; float u = 2 * t - 2; return 0.5f * u * u * u + 1; }
        case E::QuartIn: return t * t * t * t;
        case E::QuartOut: { float u = t - 1; return 1 - u * u * u * u; }
        case E::QuartInOut: { if (t < 0.5f) return 8 * t * t * t * t; float u = t - 1; return 1 - 8 * u * u * u * u; }
        case E::QuintIn: return t * t * t * t * t;
        case E::QuintOut: { float u = t - 1; return 1 + u * u * u * u * u; }
        case E::QuintInOut: { if (t < 0.5f) return 16 * t * t * t * t * t; float u = t - 1; return 1 + 16 * u * u * u * u * u; }
        // The power gives about 0.001 at t = 0, so the start is set to exactly 0.
        case E::ExpoIn: return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
        case E::ExpoOut: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case E::ExpoInOut:
            if (t <= 0 || t >= 1) return t;
            return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
        // Rounding could push the value under the root slightly below zero, which would give NaN.
        case E::CircIn: return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
        case E::CircOut: { float u = t - 1; return std::sqrt(std::max(0.0f, 1 - u * u)); }
        case E::CircInOut: {
            if (t < 0.5f) return 0.5f * (1 - std::sqrt(std::max(0.0f, 1 - 4 * t * t)));
            float u = 2 * t - 2;
            return 0.5f * (std::sqrt(std::max(0.0f, 1 - u * u)) + 1);
        }
        // The curve first dips below 0, to about -0.088 at t = 0.5, before it rises to 1.
        case E::BackIn: return t * t * ((kBack + 1) * t - kBack);
        case E::BackOut: { float u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
        case E::BackInOut: {
            float u = 2 * t;
            if (u < 1) return 0.5f * u * u * ((kBackInOut + 1) * u - kBackInOut);
            u -= 2;
            return 0.5f * (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2);
        }
        case E::ElasticIn: return elastic(t, 0.3f, false);
        case E::ElasticOut: return elastic(t, 0.3f, true);
        case E::ElasticInOut:
            if (t <= 0 || t >= 1) return t;
            // Each half runs a whole curve at double speed and half height, and the second is
            // raised by 0.5 so that they meet in the middle.
            return t < 0.5f ? 0.5f * elastic(2 * t, 0.45f, false) : 0.5f * elastic(2 * t - 1, 0.45f, true) + 0.5f;
        case E::BounceIn: return 1 - bounceOut(1 - t);
        case E::BounceOut: return bounceOut(t);
        case E::BounceInOut: return t < 0.5f ? 0.5f * (1 - bounceOut(1 - 2 * t)) : 0.5f * bounceOut(2 * t - 1) + 0.5f;
    }
    return t;
}

bool timelineEaseFromName(const std::string& name, TimelineEase& ease) {
    // The index of the name is cast to the enum, so the name table must keep the enum's order. An
    // unknown name leaves `ease` untouched.
    for (size_t i = 0; i < layout::kEaseNames.size(); ++i) {
        if (layout::kEaseNames[i] == name) {
            ease = static_cast<TimelineEase>(i);
            return true;
        }
    }
    return false;
}

ActionTimeline* ActionTimeline::create(std::shared_ptr<const TimelineData> data) {
    return createWithInit<ActionTimeline>(std::move(data));
}

bool ActionTimeline::init(std::shared_ptr<const TimelineData> data) {
    if (!data) return false;
    data_ = std::move(data);
    // Until a goto call chooses otherwise, the range ends at the full duration.
    end_ = data_->duration;
    return true;
}

// The copy shares the track data but starts with a fresh range and position.
ActionTimeline* ActionTimeline::clone() const { return create(data_); }

void ActionTimeline::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    bind();
    // A goto call made before there was a target could not be shown then, so its frame is applied
    // now.
    if (positioned_) applyFrame(getCurrentFrame());
}

void ActionTimeline::stop() {
    bound_.clear();
    held_.clear();
    Action::stop();
}

void ActionTimeline::bind() {
    // Tracks whose path does not resolve keep nullptr and are skipped by applyFrame. An empty path
    // means the target itself.
    bound_.assign(data_->tracks.size(), nullptr);
    held_.clear();
    if (!target_) return;
    for (size_t i = 0; i < data_->tracks.size(); ++i) {
        Node* node = target_;
        for (const auto& name : data_->tracks[i].path) {
            node = node->getChildByName(name);
            if (!node) break;
        }
        bound_[i] = node;
        // Only descendants are added here, and a node driven by several tracks is added once for
        // each.
        if (node && node != target_) held_.emplace_back(node);
    }
}

int ActionTimeline::getCurrentFrame() const { return static_cast<int>(std::floor(time_ + kFrameEpsilon)); }

void ActionTimeline::gotoFrameAndPlay(int startFrame, int endFrame, bool loop) {
    start_ = std::max(0, startFrame);
    // An end before the start collapses to it: frames 5 to 3 show frame 5 and do not play.
    end_ = std::max(start_, endFrame);
    loop_ = loop;
    time_ = start_;
    playing_ = end_ > start_;
    positioned_ = true;
    if (target_) {
        // The paths are resolved again, so children added or replaced since the last bind are
        // picked up.
        bind();
        applyFrame(start_);
    }
}

void ActionTimeline::gotoFrameAndPlay(int startFrame, bool loop) { gotoFrameAndPlay(startFrame, getDuration(), loop); }

void ActionTimeline::gotoFrameAndPause(int frame) {
    start_ = end_ = std::max(0, frame);
    loop_ = false;
    time_ = start_;
    playing_ = false;
    positioned_ = true;
    if (target_) {
        bind();
        applyFrame(start_);
    }
}

void ActionTimeline::step(float dt) {
    if (!playing_ || !target_) return;
    time_ += static_cast<double>(dt) * layout::kFramesPerSecond;
    if (time_ + kFrameEpsilon >= end_) {
        const double span = end_ - start_;
        if (loop_ && span > 0) {
            // The overshoot is carried into the next round: with a range of 10 to 20, time 23
            // becomes 13. Time 20 becomes 10, so a loop shows its first frame in place of its
            // last.
            time_ = start_ + std::fmod(time_ - start_ + kFrameEpsilon, span) - kFrameEpsilon;
            // A time that wrapped thanks to the margin alone, such as 19.99995, lands just under
            // the start and is lifted back to it.
            if (time_ < start_) time_ = start_;
        } else {
            // Landing exactly on the end lets the final frame be applied once below before later
            // steps return early.
            time_ = end_;
            playing_ = false;
        }
    }
    applyFrame(getCurrentFrame());
}

void ActionTimeline::applyFrame(int frame) {
    for (size_t i = 0; i < data_->tracks.size() && i < bound_.size(); ++i) {
        Node* node = bound_[i];
        const auto& keys = data_->tracks[i].keys;
        if (!node || keys.empty()) continue;
        // The last key at or before the frame, and the one after it.
        auto next = std::upper_bound(keys.begin(), keys.end(), frame,
                                     [](int f, const TimelineKey& k) { return f < k.frame; });
        // The search needs keys sorted by frame. Before the first key and after the last one, both
        // ends are the same key and its value holds; of several keys on one frame, the last wins.
        const TimelineKey& from = next == keys.begin() ? keys.front() : *(next - 1);
        const TimelineKey& to = next == keys.end() || next == keys.begin() ? from : *next;
        float p = 0;
        // The ease belongs to the key being left. With linear keys at frames 10 and 20, frame 15
        // gives 0.5, so 100 and 200 blend to 150.
        if (&from != &to && to.frame > from.frame)
            p = applyTimelineEase(from.ease, static_cast<float>(frame - from.frame) / (to.frame - from.frame));
        auto mix = [p](float a, float b) { return a + (b - a) * p; };
        switch (data_->tracks[i].property) {
            case TimelineProperty::Position: node->setPosition(mix(from.x, to.x), mix(from.y, to.y)); break;
            case TimelineProperty::Scale:
                node->setScaleX(mix(from.x, to.x));
                node->setScaleY(mix(from.y, to.y));
                break;
            case TimelineProperty::Rotation: node->setRotation(mix(from.x, to.x)); break;
            case TimelineProperty::Opacity: node->setOpacity(toByte(mix(from.x, to.x))); break;
            case TimelineProperty::Color:
                node->setColor(Color3B(toByte(mix(from.x, to.x)), toByte(mix(from.y, to.y)), toByte(mix(from.z, to.z))));
                break;
            // Steps, not blends: the value of the last key reached.
            case TimelineProperty::Visible: node->setVisible(from.x != 0); break;
            case TimelineProperty::Frame:
                if (auto* sprite = dynamic_cast<Sprite*>(node)) {
                    // Comparing names first avoids setting the same sprite frame again on each
                    // step.
                    if (!sprite->getSpriteFrame() || sprite->getSpriteFrame()->getName() != from.text)
                        sprite->setSpriteFrame(from.text);
                }
                break;
        }
    }
}

}  // namespace engine
