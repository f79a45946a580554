/*
 * Turns JSON layout files into node trees and timelines, and answers questions about the text
 * sizes in them. A file name is resolved to a full path, and the parsed file under that path comes
 * from a cache, from a read started ahead on a worker thread, or from a parse on the spot. Builder
 * then walks the described tree, makes a node per description, sets its fields and adds its
 * children; a nested file goes through the same lookup. Parsed layouts are immutable and shared,
 * so a build or query keeps its own pointer while the cache moves on. Timelines come from the same
 * parsed files but have a cache of their own.
 */
#include "engine/layout/CSLoader.h"

#include <cjson/cJSON.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <mutex>
#include <thread>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/director/Director.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/layout/LayoutSchema.h"
#include "engine/layout/NodeDescription.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace engine {

using namespace layout;

namespace {

// A text node's font size when its file gives none.
constexpr float kTextFontSize = 20;

struct JsonDeleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};
using Json = std::shared_ptr<const cJSON>;

// A parsed file: its tree, and its node tree described for building.
struct Layout {
    // Owns the cJSON tree. The description below is made from it and the timeline section is
    // looked up in it later, so it has to live as long as the layout.
    Json root;
    NodeDescription node;  // no object when the file has no node tree
};

// The parsed file, or null when it is missing, not JSON, not an object or of a later version.
std::shared_ptr<const Layout> parseLayoutText(const std::string& text) {
    // The deleter is attached at once, so the early returns below free the tree. It also runs for
    // a null parse result, which cJSON_Delete accepts.
    std::shared_ptr<cJSON> root(cJSON_ParseWithLength(text.data(), text.size()), JsonDeleter());
    if (!root || !cJSON_IsObject(root.get())) return nullptr;
    const cJSON* version = cJSON_GetObjectItemCaseSensitive(root.get(), "version");
    // A file without a version is accepted. valueint drops the fraction, so a version half a step
    // above kFormatVersion still passes, while the next whole number is refused.
    if (version && (!cJSON_IsNumber(version) || version->valueint > kFormatVersion)) return nullptr;
    auto layout = std::make_shared<Layout>();
    // Described before root is moved from, as root.get() would be null afterwards. Moving the
    // pointer leaves the tree itself where it is.
    layout->node = NodeDescription::of(cJSON_GetObjectItemCaseSensitive(root.get(), "node"));
    layout->root = std::move(root);
    return layout;
}

// Each file is parsed once per full path (damaged ones too) until engine::resetEngine(),
// which drops the cache, or until the file changes on disk; nodes are built from the kept tree.
// One stat a use tells a changed file (its time or size) from the kept one.
struct CachedLayout {
    long long writtenNs = 0;  // the file's change time, in nanoseconds
    off_t size = 0;
    std::shared_ptr<const Layout> layout;
};
// Files read on a worker, by full path, with the change time and size they had when it started.
struct PreloadedLayout {
    long long writtenNs = 0;
    off_t size = 0;
    std::future<std::shared_ptr<const Layout>> layout;
};
// One thread reads the files asked for, in turn: asking costs the frame a queued job, not a
// thread of its own.
class LayoutReader {
public:
    // Setting the flag under the mutex keeps the worker from missing it between testing its
    // condition and going to sleep. The join then lasts until the queue is empty; with no read
    // ever asked for there is no thread to join.
    ~LayoutReader() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        if (thread_.joinable()) thread_.join();
    }

    // Queues one file and returns a future for its parsed form. The mutex covers the queue but not
    // thread_, so calls have to come from one thread at a time.
    std::future<std::shared_ptr<const Layout>> read(std::string fullPath) {
        // The job owns its copy of the path and uses a plain stream and the parser, so it shares
        // no state with the caller. A file that can't be opened yields no text, which parses to
        // null like a damaged one.
        std::packaged_task<std::shared_ptr<const Layout>()> job([fullPath = std::move(fullPath)] {
            std::ifstream in(fullPath, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return parseLayoutText(text);
        });
        // Taken before the job is moved into the queue, since the moved-from task has no shared
        // state left to give a future for.
        std::future<std::shared_ptr<const Layout>> result = job.get_future();
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
        // The thread starts with the first read. It may begin after the notify above, which does
        // no harm: its wait tests the queue before sleeping and finds the job there.
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
        return result;
    }

private:
    // Jobs still queued when the reader goes are run first, so no use waits forever.
    void run() {
        for (;;) {
            std::packaged_task<std::shared_ptr<const Layout>()> job;
            {
                // The lock is held just long enough to take one job. Parsing happens outside it,
                // so read() can queue more files without waiting for the current one.
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                // The wait ends with an empty queue only when stopping_ is set. With jobs left the
                // loop goes on, even while stopping.
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<std::shared_ptr<const Layout>()>> jobs_;
    // Guarded by mutex_, like jobs_.
    bool stopping_ = false;
    std::thread thread_;
};

// Both maps are keyed by full path and used by the callers' thread alone. The worker never touches
// them; its results come back through the futures in preloads.
struct LayoutCache {
    std::unordered_map<std::string, CachedLayout> parsed;
    std::unordered_map<std::string, PreloadedLayout> preloads;
    // Goes first, once it has read what was asked.
    LayoutReader reader;
};

LayoutCache* s_layouts = nullptr;

// The reset callback clears the pointer as well as deleting, because isPreloading and
// isPreloadingAny test it to answer without creating a cache.
LayoutCache& layoutCache() {
    return *engineInstance(s_layouts, [] { return new LayoutCache(); }, [] {
        delete s_layouts;
        s_layouts = nullptr;
    });
}

// Packs both parts into one comparable number: 2 s and 5 ns give 2000000005. The cast comes before
// the multiplication so that it is done in 64 bits.
long long changeTimeNs(const struct stat& info) {
    return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec;
}

// The file's full path and state on disk; false when it is not found.
bool findLayoutFile(const std::string& file, std::string& fullPath, struct stat& info) {
    // fullPath is overwritten even when the result is false, so callers must go by the result and
    // not by the path.
    fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    return !fullPath.empty() && ::stat(fullPath.c_str(), &info) == 0;
}

// An entry just made by operator[] has a null layout and so is never current, whatever its size
// and time.
bool isCurrent(const CachedLayout& entry, const struct stat& info) {
    return entry.layout && entry.size == info.st_size && entry.writtenNs == changeTimeNs(info);
}

// Tries the kept layout first, then a preload, then parses here. fullPath comes back to the caller
// as the key the file is known by, which Builder needs to spot files that nest each other.
std::shared_ptr<const Layout> readLayoutFile(const std::string& file, std::string& fullPath) {
    struct stat info {};
    if (!findLayoutFile(file, fullPath, info)) return nullptr;
    LayoutCache& cache = layoutCache();
    // Creates an empty entry on the first use of a path. The reference stays valid to the end, as
    // nothing below adds to or removes from this map.
    CachedLayout& entry = cache.parsed[fullPath];
    if (isCurrent(entry, info)) return entry.layout;
    const long long writtenNs = changeTimeNs(info);
    if (auto pre = cache.preloads.find(fullPath); pre != cache.preloads.end()) {
        // Blocks until the worker has finished this file, including jobs queued ahead of it. A
        // future gives its result once, which is why the preload is erased afterwards whether or
        // not the result is used.
        std::shared_ptr<const Layout> read = pre->second.layout.get();
        // Worked out before the erase, which invalidates pre. A file preloaded at 900 bytes and
        // since saved at 950 fails the test, so the worker's result is dropped and the file is
        // parsed again below.
        const bool unchanged = pre->second.size == info.st_size && pre->second.writtenNs == writtenNs;
        cache.preloads.erase(pre);
        if (unchanged) {
            // Replaces the cache's pointer only. Whoever still holds the previous layout keeps it
            // alive until they let go.
            entry = {writtenNs, info.st_size, std::move(read)};
            return entry.layout;
        }
    }
    entry = {writtenNs, info.st_size, parseLayoutText(FileUtils::getInstance()->getStringFromFile(fullPath))};
    return entry.layout;
}

// --- Field readers: a field of the wrong type counts as absent. ---

const cJSON* field(const cJSON* obj, const char* key) { return cJSON_GetObjectItemCaseSensitive(obj, key); }

// Each reads a field already found (`j`, null when absent) or looks it up by name.
bool readNumber(const cJSON* j, float& out) {
    // The cJSON type tests return false for null, so an absent field and one of the wrong type
    // take the same way out. On failure out is left alone, which lets callers preset a default.
    if (!cJSON_IsNumber(j)) return false;
    out = static_cast<float>(j->valuedouble);
    return true;
}

bool readInt(const cJSON* j, int& out) {
    if (!cJSON_IsNumber(j)) return false;
    // cJSON has already cut this to an int: 3.7 reads as 3, and a number beyond the int range is
    // held at its limit.
    out = j->valueint;
    return true;
}
bool readInt(const cJSON* obj, const char* key, int& out) { return readInt(field(obj, key), out); }

bool readBool(const cJSON* j, bool& out) {
    // Only JSON true and false count; 0 and 1 are numbers and leave out unchanged.
    if (!cJSON_IsBool(j)) return false;
    out = cJSON_IsTrue(j);
    return true;
}

bool readString(const cJSON* j, std::string& out) {
    if (!cJSON_IsString(j)) return false;
    out = j->valuestring;
    return true;
}
bool readString(const cJSON* obj, const char* key, std::string& out) { return readString(field(obj, key), out); }

// An array of `n` numbers.
bool readNumbers(const cJSON* j, float* out, int n) {
    // The length must match exactly. A wrong element further on can leave out partly written, so
    // callers pass a scratch array and copy from it after success.
    if (!cJSON_IsArray(j) || cJSON_GetArraySize(j) != n) return false;
    for (int i = 0; i < n; ++i) {
        const cJSON* e = cJSON_GetArrayItem(j, i);
        if (!cJSON_IsNumber(e)) return false;
        out[i] = static_cast<float>(e->valuedouble);
    }
    return true;
}

bool readVec2(const cJSON* j, Vec2& out) {
    float v[2];
    if (!readNumbers(j, v, 2)) return false;
    out = Vec2(v[0], v[1]);
    return true;
}

bool readSize(const cJSON* j, Size& out) {
    Vec2 v;
    if (!readVec2(j, v)) return false;
    // Negative sides become 0, so [-5, 20] reads as 0 by 20.
    out = Size(std::max(0.0f, v.x), std::max(0.0f, v.y));
    return true;
}

// Rounds to the nearest whole number and then limits it: 127.6 becomes 128, 300 becomes 255 and -3
// becomes 0.
uint8_t clampByte(float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); }

bool readColor(const cJSON* j, Color3B& out) {
    float v[3];
    if (!readNumbers(j, v, 3)) return false;
    out = Color3B(clampByte(v[0]), clampByte(v[1]), clampByte(v[2]));
    return true;
}

// [r, g, b] or [r, g, b, a].
bool readColor4(const cJSON* j, Color4B& out) {
    float v[4] = {0, 0, 0, 255};
    // Three numbers fill the first three slots and leave the preset alpha of 255. With four, the
    // first call fails on the length before writing and the second fills the whole array.
    if (!readNumbers(j, v, 3) && !readNumbers(j, v, 4)) return false;
    out = Color4B(clampByte(v[0]), clampByte(v[1]), clampByte(v[2]), clampByte(v[3]));
    return true;
}

// A number or an [x, y] pair.
bool readScale(const cJSON* j, Vec2& out) {
    // A single 2 means 2 on both axes.
    if (cJSON_IsNumber(j)) {
        out = Vec2(static_cast<float>(j->valuedouble), static_cast<float>(j->valuedouble));
        return true;
    }
    float v[2];
    if (!readNumbers(j, v, 2)) return false;
    out = Vec2(v[0], v[1]);
    return true;
}

// --- Timelines ---

bool readKeyValue(const cJSON* value, TimelineProperty property, TimelineKey& key) {
    float v[3];
    switch (property) {
        case TimelineProperty::Position:
            if (!readNumbers(value, v, 2)) return false;
            key.x = v[0], key.y = v[1];
            return true;
        case TimelineProperty::Scale: {
            Vec2 s;
            if (!readScale(value, s)) return false;
            key.x = s.x, key.y = s.y;
            return true;
        }
        case TimelineProperty::Rotation:
        case TimelineProperty::Opacity:
            if (!cJSON_IsNumber(value)) return false;
            key.x = static_cast<float>(value->valuedouble);
            return true;
        case TimelineProperty::Visible:
            if (!cJSON_IsBool(value)) return false;
            key.x = cJSON_IsTrue(value) ? 1 : 0;
            return true;
        case TimelineProperty::Color:
            if (!readNumbers(value, v, 3)) return false;
            // Kept as floats as written; unlike the node colours, these channels are neither
            // rounded nor limited here.
            key.x = v[0], key.y = v[1], key.z = v[2];
            return true;
        case TimelineProperty::Frame:
            if (!cJSON_IsString(value)) return false;
            key.text = value->valuestring;
            return true;
    }
    return false;
}

// Appends the names to path. False means a value that is neither a string nor an array of strings.
bool readPath(const cJSON* j, std::vector<std::string>& path) {
    if (!j) return true;  // the node the timeline runs on
    if (cJSON_IsString(j)) {
        std::string_view s = j->valuestring;
        // "panel/title" gives panel and title. A slash at the end adds nothing, since the loop
        // stops once no text is left, but a doubled slash gives an empty name between the two.
        while (!s.empty()) {
            const size_t slash = s.find('/');
            path.emplace_back(s.substr(0, slash));
            if (slash == std::string_view::npos) break;
            s.remove_prefix(slash + 1);
        }
        return true;
    }
    // Names in an array are taken whole, so this form can reach a child whose name contains a
    // slash.
    if (!cJSON_IsArray(j)) return false;
    const cJSON* e = nullptr;
    cJSON_ArrayForEach(e, j) {
        if (!cJSON_IsString(e)) return false;
        path.emplace_back(e->valuestring);
    }
    return true;
}

bool readTrack(const cJSON* t, TimelineTrack& track) {
    std::string property;
    if (!readString(t, "property", property)) return false;
    const auto it = std::find(kTrackProperties.begin(), kTrackProperties.end(), property);
    if (it == kTrackProperties.end()) return false;
    // The position in kTrackProperties is used as the enum value, so the table must keep the order
    // of TimelineProperty: the name at index 2 becomes Rotation. A new property has to go at the
    // same place in both.
    track.property = static_cast<TimelineProperty>(it - kTrackProperties.begin());
    if (!readPath(field(t, "path"), track.path)) return false;
    const cJSON* keys = field(t, "keys");
    // A track without keys is refused. readTimeline counts on this when it takes keys.back().
    if (!cJSON_IsArray(keys) || cJSON_GetArraySize(keys) == 0) return false;
    const cJSON* k = nullptr;
    cJSON_ArrayForEach(k, keys) {
        TimelineKey key;
        if (!cJSON_IsObject(k) || !readInt(k, "frame", key.frame) || key.frame < 0) return false;
        if (!readKeyValue(field(k, "value"), track.property, key)) return false;
        std::string ease;
        // An unknown ease moves linearly: the move still ends where the author meant.
        if (readString(k, "ease", ease) && !timelineEaseFromName(ease, key.ease)) key.ease = TimelineEase::Linear;
        track.keys.push_back(std::move(key));
    }
    // Keys may stand in any order in the file. The sort is stable, so two keys on the same frame
    // keep their file order: frames 10, 0, 10 become 0, the first 10, the second 10.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const TimelineKey& a, const TimelineKey& b) { return a.frame < b.frame; });
    return true;
}

// One bad track fails the whole section. out may then hold the tracks read before it, so the
// caller has to throw it away.
bool readTimeline(const cJSON* section, TimelineData& out) {
    if (!cJSON_IsObject(section)) return false;
    const cJSON* duration = field(section, "duration");
    if (duration && !cJSON_IsNumber(duration)) return false;
    const cJSON* tracks = field(section, "tracks");
    if (tracks && !cJSON_IsArray(tracks)) return false;
    int lastKey = 0;
    const cJSON* t = nullptr;
    // With no tracks field the pointer is null and the macro runs zero times, leaving an empty
    // timeline.
    cJSON_ArrayForEach(t, tracks) {
        TimelineTrack track;
        if (!cJSON_IsObject(t) || !readTrack(t, track)) return false;
        // The keys are sorted by now, so the last one has the track's highest frame.
        lastKey = std::max(lastKey, track.keys.back().frame);
        out.tracks.push_back(std::move(track));
    }
    // A duration in the file wins over the keys: with a last key at 60, a duration of 40 gives 40
    // and no duration gives 60. A negative one becomes 0.
    out.duration = duration ? std::max(0, duration->valueint) : lastKey;
    return true;
}

using TimelineCache = std::map<std::string, std::shared_ptr<const TimelineData>>;

TimelineCache* s_timelines = nullptr;

// Made on first use after each engine reset, which drops it.
TimelineCache& timelineCache() {
    return *engineInstance(s_timelines, [] { return new TimelineCache(); }, [] {
        delete s_timelines;
        s_timelines = nullptr;
    });
}

// --- Nodes ---

// An image field: a string names a file, {"frame": name} a frame of the sprite-frame cache.
struct ImageRef {
    std::string name;
    bool frame = false;
    bool empty() const { return name.empty(); }
    ui::TextureResType type() const { return frame ? ui::TextureResType::PLIST : ui::TextureResType::LOCAL; }
};

// An object with both fields uses frame. A field that is absent or of another type gives an empty
// reference, which the callers treat as no picture.
ImageRef readImage(const cJSON* j) {
    ImageRef ref;
    if (cJSON_IsString(j)) {
        ref.name = j->valuestring;
    } else if (cJSON_IsObject(j)) {
        if (readString(j, "frame", ref.name)) ref.frame = true;
        else readString(j, "file", ref.name);
    }
    return ref;
}

// Builds one tree and is then dropped. build calls itself for children and reaches buildFile again
// through makeNested, so both members below describe the state of the whole recursion, not of a
// single file.
class Builder {
public:
    // The tree of an opened file; null when the file is damaged.
    Node* buildFile(const Layout& layout, const std::string& fullPath) {
        if (!cJSON_IsObject(layout.node.json)) return nullptr;
        // On the list for the whole build of its tree, so that makeNested can see which files are
        // still open around it.
        openFiles_.push_back(fullPath);
        Node* node = build(layout.node);
        openFiles_.pop_back();
        return node;
    }

private:
    // Returns null as soon as this node or one below it is bad. The null travels up to the root of
    // the current file, where makeNested puts a plain node in its place or createNode returns it.
    Node* build(const NodeDescription& d) {
        std::string kind = "node";
        // An absent kind means a plain node, but one that is not a string makes the file count as
        // damaged.
        if (d[nodeField("kind")] && !readString(d[nodeField("kind")], kind)) return nullptr;
        if (!contains(kNodeKinds, kind)) return nullptr;
        Node* node = makeNode(kind, d);
        if (!node) return nullptr;
        applyCommon(node, kind, d);
        Size inner;
        // After the view's own size, which the inner container may not be smaller than.
        if (auto* view = dynamic_cast<ui::ScrollView*>(node); view && readSize(d[nodeField("innerSize")], inner))
            view->setInnerContainerSize(inner);
        if (d[nodeField("children")] && !cJSON_IsArray(d[nodeField("children")])) return nullptr;
        for (const NodeDescription& c : d.children) {
            if (!cJSON_IsObject(c.json)) return nullptr;
            Node* child = build(c);
            if (!child) return nullptr;
            int z = 0;
            // The order is written in the child's description but read here, because the parent
            // passes it to addChild.
            readInt(c[nodeField("z")], z);
            node->addChild(child, z);
        }
        return node;
    }

    Node* makeNode(const std::string& kind, const NodeDescription& d) {
        std::string file;
        readString(d[nodeField("file")], file);
        if (kind == "node") return Node::create();
        if (kind == "layer") return Layer::create();
        if (kind == "colorlayer") {
            // Starts as an opaque black layer the size of the window; applyCommon then changes
            // what the description gives, such as size or colour.
            const Size size = Director::getInstance()->getWinSize();
            return LayerColor::create(Color4B(0, 0, 0, 255), size.width, size.height);
        }
        if (kind == "sprite") return makeSprite(d);
        if (kind == "widget") return ui::Widget::create();
        if (kind == "image") {
            const ImageRef image = readImage(d[nodeField("image")]);
            auto* view = ui::ImageView::create();
            if (view && !image.empty()) view->loadTexture(image.name, image.type());
            return view;
        }
        if (kind == "button") return makeButton(d);
        if (kind == "text") return makeText(d);
        if (kind == "bmtext") {
            std::string text;
            readString(d[nodeField("text")], text);
            return ui::TextBMFont::create(text, fontOf(d));
        }
        if (kind == "loadingbar") return makeLoadingBar(d);
        if (kind == "scrollview") {
            auto* view = ui::ScrollView::create();
            std::string direction;
            if (view && readString(d[nodeField("direction")], direction)) {
                using D = ui::ScrollView::Direction;
                // An unknown word means vertical. With no direction field the view keeps the one
                // it was created with.
                view->setDirection(direction == "none"         ? D::NONE
                                   : direction == "horizontal" ? D::HORIZONTAL
                                   : direction == "both"       ? D::BOTH
                                                               : D::VERTICAL);
            }
            return view;
        }
        if (kind == "layout") return makeNested(file);
        // Emitters in layouts are restarted or timed by code, so they stay put when done.
        if (kind == "particle") return ParticleSystem::create(file);
        if (kind == "skeleton") {
            std::string atlas;
            readString(d[nodeField("atlas")], atlas);
            return SkeletonAnimation::createWithFile(file, atlas, 1.0f);
        }
        // Reached by a kind that passes kNodeKinds but has no branch above, and it fails the file.
        // A kind added to that table needs its branch here too.
        return nullptr;
    }

    Node* makeSprite(const NodeDescription& d) {
        const ImageRef image = readImage(d[nodeField("image")]);
        Size size = Sprite::kDefaultPlaceholderSize;
        readSize(d[nodeField("size")], size);
        // Without a picture the size is not used, neither here nor in applyCommon, which skips it
        // for sprites.
        if (image.empty()) return Sprite::create();
        if (!image.frame) return Sprite::create(image.name, size);
        Sprite* sprite = Sprite::createWithSpriteFrameName(image.name);
        // A sprite frame that was found keeps its own size; the described one is for the
        // placeholder.
        if (sprite && sprite->isPlaceholder()) sprite->setContentSize(size);
        return sprite;
    }

    static std::string fontOf(const NodeDescription& d) {
        std::string font;
        readString(d[nodeField("font")], font);
        return font;
    }

    Node* makeButton(const NodeDescription& d) {
        auto* button = ui::Button::create();
        if (!button) return nullptr;
        const ImageRef normal = readImage(d[nodeField("normal")]), pressed = readImage(d[nodeField("pressed")]),
                       disabled = readImage(d[nodeField("disabled")]);
        // A state without a picture is left as the button was created.
        if (!normal.empty()) button->loadTextureNormal(normal.name, normal.type());
        if (!pressed.empty()) button->loadTexturePressed(pressed.name, pressed.type());
        if (!disabled.empty()) button->loadTextureDisabled(disabled.name, disabled.type());
        return button;
    }

    Node* makeText(const NodeDescription& d) {
        std::string text;
        readString(d[nodeField("text")], text);
        float fontSize = kTextFontSize;
        readNumber(d[nodeField("fontSize")], fontSize);
        auto* label = ui::Text::create(text, fontOf(d), fontSize);
        if (!label) return nullptr;
        Color4B color;
        if (readColor4(d[nodeField("textColor")], color)) label->setTextColor(color);
        std::string align;
        // Words other than center and right mean left, and below, words other than center and
        // bottom mean top. An absent field leaves the label's own setting.
        if (readString(d[nodeField("hAlign")], align))
            label->setTextHorizontalAlignment(align == "center"  ? TextHAlignment::CENTER
                                              : align == "right" ? TextHAlignment::RIGHT
                                                                 : TextHAlignment::LEFT);
        if (readString(d[nodeField("vAlign")], align))
            label->setTextVerticalAlignment(align == "center"   ? TextVAlignment::CENTER
                                            : align == "bottom" ? TextVAlignment::BOTTOM
                                                                : TextVAlignment::TOP);
        return label;
    }

    Node* makeLoadingBar(const NodeDescription& d) {
        auto* bar = ui::LoadingBar::create();
        if (!bar) return nullptr;
        const ImageRef image = readImage(d[nodeField("image")]);
        if (!image.empty()) bar->loadTexture(image.name, image.type());
        std::string direction;
        if (readString(d[nodeField("direction")], direction))
            bar->setDirection(direction == "right" ? ui::LoadingBar::Direction::RIGHT : ui::LoadingBar::Direction::LEFT);
        float percent = 100;
        if (readNumber(d[nodeField("percent")], percent)) bar->setPercent(percent);
        return bar;
    }

    // A nested file that is missing, damaged or part of a loop of files leaves a plain
    // node in its place, so the rest of the screen still loads.
    Node* makeNested(const std::string& file) {
        // A file nested many times (a board's cells) is looked up and checked on disk once a build.
        auto [read, first] = nested_.try_emplace(file);
        // A failed lookup is remembered as well, with a null layout, so a missing file named by
        // 200 cells is searched for once.
        if (first) read->second.layout = readLayoutFile(file, read->second.fullPath);
        // Copied out of the map, because buildFile below can come back here and add entries, and a
        // rehash would invalidate read.
        const std::shared_ptr<const Layout> layout = read->second.layout;
        const std::string fullPath = read->second.fullPath;
        // Compares full paths, so two spellings of one file still match. If a nests b and b nests
        // a, the list is a, b when a comes up again, and the inner a becomes a plain node.
        const bool looping = std::find(openFiles_.begin(), openFiles_.end(), fullPath) != openFiles_.end();
        // The outermost file counts too, so at most kMaxNesting files are open at once.
        if (!layout || looping || static_cast<int>(openFiles_.size()) >= kMaxNesting) return Node::create();
        // The root made here still goes through applyCommon with the outer description, so a name
        // or position given there replaces the one from the nested file, and the outer children
        // are added after its own.
        Node* node = buildFile(*layout, fullPath);
        return node ? node : Node::create();
    }

    // Sets just the fields that are present and well formed; others keep what makeNode, or a
    // nested file, gave the node.
    void applyCommon(Node* node, const std::string& kind, const NodeDescription& d) {
        std::string name;
        if (readString(d[nodeField("name")], name)) node->setName(name);
        int tag = 0;
        if (readInt(d[nodeField("tag")], tag)) node->setTag(tag);
        Size size;
        auto* widget = dynamic_cast<ui::Widget*>(node);
        // Sprites take their size from the picture, apart from a missing one's stand-in;
        // a widget given a size keeps it instead of following its picture or text.
        if (kind != "sprite" && readSize(d[nodeField("size")], size)) {
            if (widget) widget->ignoreContentAdaptWithSize(false);
            node->setContentSize(size);
        }
        Vec2 v;
        if (readVec2(d[nodeField("anchor")], v)) node->setAnchorPoint(v);
        if (readVec2(d[nodeField("position")], v)) node->setPosition(v);
        if (readScale(d[nodeField("scale")], v)) node->setScale(v.x, v.y);
        float f = 0;
        if (readNumber(d[nodeField("rotation")], f)) node->setRotation(f);
        if (readVec2(d[nodeField("skew")], v)) {
            node->setSkewX(v.x);
            node->setSkewY(v.y);
        }
        bool b = true;
        if (readBool(d[nodeField("visible")], b)) node->setVisible(b);
        // The file gives opacity from 0 to 255, not as a fraction: 0.5 rounds to 1, which is
        // almost invisible.
        if (readNumber(d[nodeField("opacity")], f)) node->setOpacity(clampByte(f));
        Color3B color;
        if (readColor(d[nodeField("color")], color)) node->setColor(color);
        if (widget && readBool(d[nodeField("touchEnabled")], b)) widget->setTouchEnabled(b);
        if (widget && readBool(d[nodeField("swallowTouches")], b)) widget->setSwallowTouches(b);
        std::string custom;
        if (readString(d[nodeField("customProperty")], custom))
            node->setComponent(ComExtensionData::COMPONENT_NAME, ComExtensionData::create(custom));
    }

    // Full paths of the files being built, outermost first.
    std::vector<std::string> openFiles_;
    struct NestedFile {
        std::string fullPath;
        std::shared_ptr<const Layout> layout;
    };
    // Keyed by the name as written in the description. It also holds on to the layouts, so they
    // outlast a change of the cache's entry during the build.
    std::unordered_map<std::string, NestedFile> nested_;
};

}  // namespace

// Null when the file can't be read or its own tree is damaged. Trouble inside a nested file does
// not get this far.
Node* CSLoader::createNode(const std::string& file) {
    std::string fullPath;
    // Held while building: a nested file read meanwhile may replace the cache's entry.
    const std::shared_ptr<const Layout> layout = readLayoutFile(file, fullPath);
    if (!layout) return nullptr;
    return Builder().buildFile(*layout, fullPath);
}

// True only when a read was queued. False is not always a failure: it also covers a file already
// asked for and one already parsed and unchanged.
bool CSLoader::preload(const std::string& file) {
    if (Director::getInstance()->getRenderer() == nullptr) return false;
    std::string fullPath;
    struct stat info {};
    if (!findLayoutFile(file, fullPath, info)) return false;
    LayoutCache& cache = layoutCache();
    // A finished read stays in the map until readLayoutFile collects it, so it counts here as
    // well, even if the file has changed since; that is found out when it is collected.
    if (cache.preloads.count(fullPath) != 0) return false;
    if (auto it = cache.parsed.find(fullPath); it != cache.parsed.end() && isCurrent(it->second, info)) return false;
    // Found here: the file finder is not shared with the worker.
    cache.preloads.emplace(fullPath, PreloadedLayout{changeTimeNs(info), info.st_size, cache.reader.read(fullPath)});
    return true;
}

// True while the read is queued or running. Once it is done the answer is false, although the
// result may still be waiting to be collected.
bool CSLoader::isPreloading(const std::string& file) {
    if (s_layouts == nullptr) return false;
    const std::string fullPath = FileUtils::getInstance()->fullPathForFilename(file);
    const auto pre = s_layouts->preloads.find(fullPath);
    return pre != s_layouts->preloads.end() &&
           pre->second.layout.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool CSLoader::isPreloadingAny() {
    if (s_layouts == nullptr) return false;
    return std::any_of(s_layouts->preloads.begin(), s_layouts->preloads.end(), [](const auto& pre) {
        return pre.second.layout.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
    });
}

// Follows child names down from the root, so {"panel", "title"} means title inside panel, and an
// empty path means the root itself. Gives 0 when the file, a name or a text node at the end is
// missing. It looks at this file's descriptions alone and does not enter nested files.
float CSLoader::textFontSize(const std::string& file, const std::vector<std::string>& path) {
    std::string fullPath;
    const std::shared_ptr<const Layout> layout = readLayoutFile(file, fullPath);
    if (!layout) return 0;
    const NodeDescription* d = &layout->node;
    for (const std::string& name : path) {
        // Among children of the same name the first one is taken, without trying the others if the
        // rest of the path fails there.
        const auto next = std::find_if(d->children.begin(), d->children.end(), [&name](const NodeDescription& c) {
            std::string own;
            return readString(c[nodeField("name")], own) && own == name;
        });
        if (next == d->children.end()) return 0;
        d = &*next;
    }
    std::string kind;
    if (!readString((*d)[nodeField("kind")], kind) || kind != "text") return 0;
    float fontSize = kTextFontSize;
    readNumber((*d)[nodeField("fontSize")], fontSize);
    return fontSize;
}

// The distinct sizes in ascending order: texts of 24, 20, 24 and one without a size give 20 and
// 24. Texts inside nested files are not included.
std::vector<float> CSLoader::textFontSizes(const std::string& file) {
    std::string fullPath;
    const std::shared_ptr<const Layout> layout = readLayoutFile(file, fullPath);
    std::vector<float> sizes;
    if (!layout) return sizes;
    // A stack of descriptions still to visit instead of recursion. The pointers stay good because
    // layout is held, and the order of the visit does not matter, as the result is sorted.
    std::vector<const NodeDescription*> open{&layout->node};
    while (!open.empty()) {
        const NodeDescription* d = open.back();
        open.pop_back();
        // Pushed before the kind is tested, since the continue below would otherwise skip whatever
        // hangs under a node that is not text.
        for (const NodeDescription& c : d->children) open.push_back(&c);
        std::string kind;
        if (!readString((*d)[nodeField("kind")], kind) || kind != "text") continue;
        float fontSize = kTextFontSize;
        readNumber((*d)[nodeField("fontSize")], fontSize);
        if (std::find(sizes.begin(), sizes.end(), fontSize) == sizes.end()) sizes.push_back(fontSize);
    }
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}

namespace {

std::shared_ptr<const TimelineData> loadTimelineData(const std::string& file) {
    const std::string full = FileUtils::getInstance()->fullPathForFilename(file);
    if (full.empty()) return nullptr;
    auto& cache = timelineCache();
    // A hit is returned without a look at the disk, so unlike a layout, a timeline stays as first
    // read until the engine is reset.
    if (auto it = cache.find(full); it != cache.end()) return it->second;
    std::string fullPath;
    const std::shared_ptr<const Layout> layout = readLayoutFile(full, fullPath);
    if (!layout) return nullptr;
    auto data = std::make_shared<TimelineData>();
    const cJSON* section = field(layout->root.get(), "timeline");
    // A file without a timeline section gives an empty timeline of duration 0, which is cached. A
    // damaged section gives null and is not cached, so the next call tries again.
    if (section && !readTimeline(section, *data)) return nullptr;
    cache[full] = data;
    return data;
}

}  // namespace

// Makes a new action per call, while the timeline data behind the actions of one file is shared
// and const.
ActionTimeline* CSLoader::createTimeline(const std::string& file) {
    auto data = loadTimelineData(file);
    return data ? ActionTimeline::create(std::move(data)) : nullptr;
}

}  // namespace engine
