/*
 * Plays named animations on numbered tracks and shows them either by posing the rig's sprites or
 * by drawing one picture, or a placeholder box, with the animation's name over it. Loading goes
 * through a cache of parsed files keyed by full path, and each node copies names, durations, size
 * and rig out of it, so a node never changes the cached data. update() advances the track clocks
 * and then hands the current names and times to the rig; draw() does its work only when there are
 * no parts. Entries handed to callers stay owned by tracks_ and die when replaced or cleared.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <cjson/cJSON.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <unordered_map>

#include "engine/base/Engine.h"
#include "engine/label/FontCache.h"
#include "engine/label/Label.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

std::string trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    // Needed before the substr() below, which throws when its start is npos.
    if (b == std::string::npos) return "";
    // For "  hero.png" b is 2 and the last kept character is at 9, so 9 - 2 + 1 = 8 characters are
    // taken.
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// The atlas names the skeleton's picture on its first non-empty line.
std::string atlasImage(const std::string& atlasText) {
    std::istringstream in(atlasText);
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (!line.empty()) return line;
    }
    // Blank text gives an empty name, which loadImage() ignores.
    return "";
}

constexpr float kNameFontSize = 18;

// Zero is accepted too; a missing, negative or non-finite value gives def. A caller that cannot
// use zero has to check for it, as the size does.
float positiveOr(const cJSON* item, float def) {
    if (!cJSON_IsNumber(item)) return def;
    const auto v = static_cast<float>(item->valuedouble);
    return std::isfinite(v) && v >= 0 ? v : def;
}

// A skeleton file as read, kept by full path until the engine resets: every node made from it
// after the first reads and parses nothing. A file written again since is read again.
struct SkeletonFile {
    // These defaults equal what readSkeletonFile() computes for a path it cannot stat, so a new
    // entry for a missing file counts as up to date and keeps ok false without any parsing.
    long long writtenNs = 0, bytes = -1;
    bool ok = false;
    std::vector<std::string> names;
    std::map<std::string, float> durations;
    Size size = SkeletonAnimation::kDefaultSize;
    std::string image;  // the picture shown when the file has no parts
    SkeletonRig rig;    // read, not built
};
using SkeletonFiles = std::unordered_map<std::string, SkeletonFile>;
SkeletonFiles* s_skeletons = nullptr;

SkeletonFiles& skeletonFiles() {
    return *engineInstance(s_skeletons, [] { return new SkeletonFiles(); }, [] {
        delete s_skeletons;
        // Left null rather than dangling, as the pointer outlives the map.
        s_skeletons = nullptr;
    });
}

// Expects a freshly made `out`, because names and rig parts are appended. Without an "animations"
// array only ok == false is reported. All that is kept is copied out of the tree, since
// cJSON_Delete() frees the strings behind valuestring.
void parseSkeleton(const std::string& fullPath, SkeletonFile& out) {
    cJSON* root = cJSON_Parse(FileUtils::getInstance()->getStringFromFile(fullPath).c_str());
    const cJSON* anims = root ? cJSON_GetObjectItemCaseSensitive(root, "animations") : nullptr;
    if (!cJSON_IsArray(anims)) {
        cJSON_Delete(root);
        return;
    }
    out.ok = true;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, anims) {
        const cJSON* name = cJSON_GetObjectItemCaseSensitive(item, "name");
        // The first of several animations with one name wins; the rig follows the same rule for
        // their moves.
        if (!cJSON_IsString(name) || !*name->valuestring || out.durations.count(name->valuestring)) continue;
        out.names.emplace_back(name->valuestring);
        out.durations[name->valuestring] = positiveOr(cJSON_GetObjectItemCaseSensitive(item, "duration"), 0);
    }
    const cJSON* size = cJSON_GetObjectItemCaseSensitive(root, "size");
    if (cJSON_IsArray(size) && cJSON_GetArraySize(size) == 2) {
        const float w = positiveOr(cJSON_GetArrayItem(size, 0), 0), h = positiveOr(cJSON_GetArrayItem(size, 1), 0);
        // Both sides must be above zero, otherwise the default size stays.
        if (w > 0 && h > 0) out.size = Size(w, h);
    }
    const cJSON* image = cJSON_GetObjectItemCaseSensitive(root, "image");
    // The rig is read first whatever the image is; a file with parts therefore never stores a
    // picture name.
    if (!out.rig.read(root) && cJSON_IsString(image)) out.image = image->valuestring;
    cJSON_Delete(root);
}

// The reference points into the cache. A later call for the same path may refill that entry in
// place, so callers copy what they need.
const SkeletonFile& readSkeletonFile(const std::string& fullPath) {
    struct stat info {};
    const bool found = ::stat(fullPath.c_str(), &info) == 0;
    // Seconds and nanoseconds are joined into one number: 5 s and 20 ns give 5000000020.
    const long long writtenNs = found ? static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec : 0;
    const long long bytes = found ? static_cast<long long>(info.st_size) : -1;
    SkeletonFile& entry = skeletonFiles()[fullPath];
    // A change of either size or time causes a new read. Both are stored even when parsing fails,
    // so a damaged file is not parsed again for each node.
    if (entry.bytes != bytes || entry.writtenNs != writtenNs) {
        entry = SkeletonFile{};
        entry.writtenNs = writtenNs;
        entry.bytes = bytes;
        parseSkeleton(fullPath, entry);
    }
    return entry;
}

}  // namespace

// With a duration of 2 and 5 seconds played, a looping entry is at 1 and any other is held at 2.
// The zero check comes first because fmod() by zero gives NaN.
float TrackEntry::getAnimationTime() const {
    if (duration_ <= 0) return 0;
    if (loop_) return std::fmod(trackTime_, duration_);
    return std::min(trackTime_, duration_);
}

SkeletonAnimation* SkeletonAnimation::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                                     float scale) {
    return createWithInit<SkeletonAnimation>(skeletonFile, atlasFile, scale);
}

// Succeeds even when the file cannot be read, leaving a node that draws the placeholder. The order
// matters: readSkeleton() sets the unscaled size and copies the rig, and only then can the size be
// scaled and the sprites be built.
bool SkeletonAnimation::init(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    file_ = skeletonFile;
    auto* fu = FileUtils::getInstance();
    const std::string skelPath = fu->fullPathForFilename(skeletonFile);
    loaded_ = !skelPath.empty() && readSkeleton(skelPath);
    if (!std::isfinite(scale) || scale <= 0) scale = 1.0f;
    size_ = Size(size_.width * scale, size_.height * scale);
    if (hasParts()) rig_.build(this, scale);
    // The atlas is a fallback, used when a readable file has neither parts nor a picture that
    // loaded.
    if (loaded_ && !texture_ && !hasParts()) {
        const std::string atlasPath = atlasFile.empty() ? "" : fu->fullPathForFilename(atlasFile);
        if (!atlasPath.empty()) loadImage(atlasImage(fu->getStringFromFile(atlasPath)), atlasPath);
    }
    scheduleUpdate();
    return true;
}

bool SkeletonAnimation::readSkeleton(const std::string& fullPath) {
    const SkeletonFile& file = readSkeletonFile(fullPath);
    if (!file.ok) return false;
    names_ = file.names;
    durations_ = file.durations;
    size_ = file.size;
    // Copied while its sprite pointers are still null; build() then gives each node sprites of its
    // own.
    rig_ = file.rig;
    loadImage(file.image, fullPath);
    return true;
}

void SkeletonAnimation::loadImage(const std::string& image, const std::string& besideFile) {
    if (image.empty()) return;
    auto* cache = TextureCache::getInstance();
    const std::filesystem::path beside = std::filesystem::path(besideFile).parent_path() / image;
    // A picture next to the skeleton or atlas file is preferred over one found by its plain name.
    Texture2D* tex = std::filesystem::is_regular_file(beside) ? cache->addImage(beside.string()) : nullptr;
    if (!tex) tex = cache->addImage(image);
    if (tex) texture_.reset(tex);
}

float SkeletonAnimation::getAnimationDuration(const std::string& name) const {
    auto it = durations_.find(name);
    return it == durations_.end() ? 0 : it->second;
}

// Gives null for an unknown name, which both callers check before touching a track.
std::unique_ptr<TrackEntry> SkeletonAnimation::makeEntry(const std::string& name, bool loop) const {
    auto it = durations_.find(name);
    if (it == durations_.end()) return nullptr;
    auto entry = std::make_unique<TrackEntry>();
    entry->name_ = name;
    entry->duration_ = it->second;
    entry->loop_ = loop;
    return entry;
}

TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    // Made before the track is changed, so `name` may even refer to the name held by the entry
    // about to be destroyed.
    auto entry = makeEntry(name, loop);
    if (!entry || track < 0) return nullptr;
    Track& t = tracks_[track];
    t.queue.clear();
    t.startDelay = 0;
    t.current = std::move(entry);
    return t.current.get();
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    auto entry = makeEntry(name, loop);
    if (!entry || track < 0) return nullptr;
    if (!std::isfinite(delay)) delay = 0;
    Track& t = tracks_[track];
    // On an empty track the entry becomes current at once and startDelay holds back its clock.
    // Until then it is already reported by getCurrent() and posed at time 0.
    if (!t.current) {
        t.startDelay = std::max(0.0f, delay);
        t.current = std::move(entry);
        return t.current.get();
    }
    if (delay <= 0) {
        const TrackEntry& last = t.queue.empty() ? *t.current : *t.queue.back();
        float end = last.duration_;
        if (last.loop_ && last.duration_ > 0) {
            // End of the loop now running: duration 2 with 5 seconds played gives 2 * (1 + 2) = 6.
            // A queued entry has played 0 seconds, so its first loop counts.
            end = last.duration_ * (1 + std::floor(last.trackTime_ / last.duration_));
        } else {
            // An entry already past its end counts as ending now: duration 2 with 3 seconds played
            // gives 3, and the next one starts at the coming update.
            end = std::max(last.duration_, last.trackTime_);
        }
        delay = std::max(0.0f, end + delay);
    }
    entry->delay_ = delay;
    t.queue.push_back(std::move(entry));
    // The queue holds pointers, so this address stays good when the vector grows or the entry
    // moves up to current.
    return t.queue.back().get();
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : it->second.current.get();
}

std::string SkeletonAnimation::getCurrentAnimationName(int track) const {
    const TrackEntry* e = getCurrent(track);
    return e ? e->name_ : std::string();
}

// A rig keeps its last pose until the next update(), which finds nothing playing and puts it at
// rest.
void SkeletonAnimation::clearTracks() { tracks_.clear(); }

void SkeletonAnimation::clearTrack(int track) { tracks_.erase(track); }

void SkeletonAnimation::update(float dt) {
    // A negative time scale stops the clocks instead of running them backwards.
    const float step = std::max(0.0f, dt * timeScale_);
    for (auto& [index, t] : tracks_) {
        if (!t.current) continue;
        float d = step;
        if (t.startDelay > 0) {
            t.startDelay -= d;
            if (t.startDelay > 0) continue;
            // The part of the step beyond the delay is played: 0.1 s left and a step of 0.25 s
            // leave 0.15 s for the entry.
            d = -t.startDelay;
            t.startDelay = 0;
        }
        t.current->trackTime_ += d;
        // The next entry takes over once its delay has passed, keeping the time beyond it.
        while (!t.queue.empty() && t.current->trackTime_ >= t.queue.front()->delay_) {
            // With 1.9 s played, a step of 0.3 s and a delay of 2 s, the next entry starts at 0.2
            // s. A long step can pass several entries in this loop.
            const float over = t.current->trackTime_ - t.queue.front()->delay_;
            t.current = std::move(t.queue.front());
            t.queue.erase(t.queue.begin());
            t.current->trackTime_ = over;
        }
    }
    if (!hasParts()) return;
    playing_.clear();
    // The map yields tracks by rising number, so a higher track is applied later. The views point
    // at names inside the entries, which is why the list is rebuilt each frame.
    for (const auto& [index, t] : tracks_)
        if (t.current) playing_.emplace_back(t.current->name_, t.current->getAnimationTime());
    rig_.pose(playing_);
}

void SkeletonAnimation::draw(Renderer* renderer, const AffineTransform& transform) {
    // The parts are children and draw themselves.
    if (hasParts()) return;
    const Rect box(-size_.width / 2, -size_.height / 2, size_.width, size_.height);
    const Color3B& c = getDisplayedColor();
    const Color4B color(c.r, c.g, c.b, getDisplayedOpacity());
    // Only track 0 is named here; other tracks run but are not shown without parts.
    const std::string shown = getCurrentAnimationName(0);
    if (texture_) {
        const float tw = static_cast<float>(texture_->getPixelsWide());
        const float th = static_cast<float>(texture_->getPixelsHigh());
        renderer->drawTexturedQuad(transform, box, texture_.get(),
                                   {Vec2(0, th), Vec2(tw, th), Vec2(tw, 0), Vec2(0, 0)}, color, globalZ_);
    } else {
        // The placeholder carries what it stands for: the playing animation, else the file.
        renderer->drawPlaceholder(transform, box, shown.empty() ? file_ : file_ + ":" + shown, color, globalZ_);
    }
    if (shown.empty()) return;
    if (!label_) {
        label_.reset(Label::createWithTTF(shown, FontCache::kDefaultFontFile, kNameFontSize));
        if (!label_) return;
        label_->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    } else if (label_->getString() != shown) {
        label_->setString(shown);
    }
    // Drawn as part of this node, so it takes this node's colour, opacity and depth.
    label_->setColor(c);
    label_->setOpacity(getDisplayedOpacity());
    label_->setGlobalZOrder(globalZ_);
    // Visited by hand with this node's transform, since nothing here adds the label as a child.
    label_->visit(renderer, transform);
}

}  // namespace engine
