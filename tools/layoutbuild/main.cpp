// Builds the runtime layout files from their sources (docs/layout-format.md).
//
//   layoutbuild <pool slot list> <source dir> <asset dir> <list file>
//
// Every "*.json" in the source dir is one layout. Its "file" field names the file the game
// loads, and any string of the form "@pool:<slot>" or "@pool:<slot>+<suffix>" becomes that
// slot's text (with the suffix appended), so names in layouts and in code come from the
// same slot list. The sources are checked against the format (kinds, fields, tracks, eases,
// nested files that no source builds) before anything is written; the written files are
// listed one a line in the list file. Exit code 1 on the first error, with a message.
#include <cjson/cJSON.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/layout/LayoutSchema.h"
#include "tools/poolgen/PoolSlots.h"

namespace fs = std::filesystem;
using namespace engine::layout;

namespace {

constexpr std::string_view kPoolPrefix = "@pool:";

struct JsonDeleter {
    void operator()(cJSON* j) const { cJSON_Delete(j); }
};
using Json = std::unique_ptr<cJSON, JsonDeleter>;

// Thrown by fail and caught in main, so a check at any depth can end the run with one message.
struct Failure {
    std::string message;
};

[[noreturn]] void fail(const std::string& where, const std::string& what) { throw Failure{where + ": " + what}; }

// Replaces every "@pool:" string in the tree by the slot's text.
void resolvePool(cJSON* j, const std::map<int, std::string>& slots, const std::string& where) {
    // Only string values are replaced, not member names. The new text is not looked at again, so a
    // slot text that itself begins with "@pool:" stays as it is.
    if (cJSON_IsString(j)) {
        const std::string s = j->valuestring;
        if (s.compare(0, kPoolPrefix.size(), kPoolPrefix) != 0) return;
        const std::string rest = s.substr(kPoolPrefix.size());
        // The first plus ends the number; later ones belong to the suffix. With slot 12 holding
        // "btn", "@pool:12+_big" becomes "btn_big".
        const size_t plus = rest.find('+');
        const std::string number = rest.substr(0, plus);
        // Four digits at most keep std::stoi in range. An empty number, as in "@pool:+x", is
        // refused here too.
        if (number.empty() || number.size() > 4 || number.find_first_not_of("0123456789") != std::string::npos)
            fail(where, "bad pool reference \"" + s + "\" (expected @pool:<slot> or @pool:<slot>+<suffix>)");
        const int slot = std::stoi(number);
        const auto it = slots.find(slot);
        if (it == slots.end()) fail(where, "pool slot " + number + " has no text (\"" + s + "\")");
        const std::string text = it->second + (plus == std::string::npos ? "" : rest.substr(plus + 1));
        cJSON_SetValuestring(j, text.c_str());
        return;
    }
    // The macro walks objects as well as arrays, and numbers, booleans and nulls have no children,
    // so the recursion ends at them.
    cJSON* child = nullptr;
    cJSON_ArrayForEach(child, j) resolvePool(child, slots, where);
}

// True only for an array of exactly n numbers. A null pointer gives false, so callers can pass the
// result of a lookup directly.
bool isNumberArray(const cJSON* j, int n) {
    if (!cJSON_IsArray(j) || cJSON_GetArraySize(j) != n) return false;
    const cJSON* e = nullptr;
    cJSON_ArrayForEach(e, j) if (!cJSON_IsNumber(e)) return false;
    return true;
}

bool fitsType(const cJSON* j, FieldType type) {
    switch (type) {
        case FieldType::String: return cJSON_IsString(j);
        // cJSON truncates valueint and clamps it to the int range, so the comparison refuses both
        // 2.5 (valueint 2) and 3000000000.
        case FieldType::Int: return cJSON_IsNumber(j) && j->valuedouble == static_cast<double>(j->valueint);
        case FieldType::Number: return cJSON_IsNumber(j);
        case FieldType::Bool: return cJSON_IsBool(j);
        case FieldType::Vec2: return isNumberArray(j, 2);
        case FieldType::Scale: return cJSON_IsNumber(j) || isNumberArray(j, 2);
        case FieldType::Color: return isNumberArray(j, 3);
        case FieldType::Color4: return isNumberArray(j, 3) || isNumberArray(j, 4);
        case FieldType::Image: {
            if (cJSON_IsString(j)) return true;
            if (!cJSON_IsObject(j) || cJSON_GetArraySize(j) != 1) return false;
            // The object has exactly one member, so the first child is the whole content and its
            // string is the member name.
            const cJSON* inner = j->child;
            return (std::string_view(inner->string) == "frame" || std::string_view(inner->string) == "file") &&
                   cJSON_IsString(inner);
        }
        case FieldType::Children: return cJSON_IsArray(j);
    }
    return false;
}

// Tells whether value is one whole entry of a list separated by bars: "left" is in "left|right",
// "le" is not.
bool oneOf(std::string_view value, std::string_view choices) {
    while (!choices.empty()) {
        const size_t bar = choices.find('|');
        if (choices.substr(0, bar) == value) return true;
        // This must come before remove_prefix: npos + 1 wraps to 0, which would remove nothing and
        // loop for ever.
        if (bar == std::string_view::npos) break;
        choices.remove_prefix(bar + 1);
    }
    return false;
}

// Checks one layout and throws at the first fault. Nested file names are only collected, because a
// layout may nest one whose source is loaded later.
struct Checker {
    std::string source;
    std::vector<std::string> nestedFiles;  // "file" of every layout node, checked once all are known

    // Checks one node and then its children. The members are tested against the schema first, so
    // the code after that loop can rely on their types.
    void node(const cJSON* n, const std::string& at) {
        if (!cJSON_IsObject(n)) fail(source, at + ": a node must be an object");
        std::string kind = "node";
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, n) {
            const std::string key = item->string;
            const auto field = std::find_if(kNodeFields.begin(), kNodeFields.end(),
                                           [&](const NodeField& f) { return f.name == key; });
            if (field == kNodeFields.end()) fail(source, at + ": unknown field \"" + key + "\"");
            if (!fitsType(item, field->type)) fail(source, at + ": field \"" + key + "\" has the wrong type");
            // valuestring is read without a test, so a schema field with a value list must be of a
            // string type.
            if (!field->values.empty() && !oneOf(item->valuestring, field->values))
                fail(source, at + ": \"" + key + "\" must be one of " + std::string(field->values));
            if (key == "kind") kind = item->valuestring;
        }
        // A node without "kind" counts as "node".
        if (!contains(kNodeKinds, kind)) fail(source, at + ": unknown kind \"" + kind + "\"");
        const cJSON* file = cJSON_GetObjectItemCaseSensitive(n, "file");
        if (kindNeedsFile(kind) && (!file || std::string_view(file->valuestring).empty()))
            fail(source, at + ": a " + kind + " node needs \"file\"");
        // Reading file without a null test relies on kindNeedsFile being true for "layout".
        if (kind == "layout") nestedFiles.push_back(file->valuestring);
        // The allowed directions depend on the kind, which is known only after the whole member
        // loop. On any other kind, "direction" is refused whatever its value.
        if (const cJSON* d = cJSON_GetObjectItemCaseSensitive(n, "direction")) {
            const bool ok = kind == "loadingbar" ? oneOf(d->valuestring, "left|right")
                            : kind == "scrollview" ? oneOf(d->valuestring, "none|vertical|horizontal|both")
                                                   : false;
            if (!ok) fail(source, at + ": bad \"direction\" for a " + kind + " node");
        }
        const cJSON* name = cJSON_GetObjectItemCaseSensitive(n, "name");
        // The path for the children includes this node's name. A fault in a child of the root node
        // "menu" is reported at "node/menu", one in the root itself at "node"; an unnamed parent
        // shows as "?".
        const std::string here = at + "/" + (name ? name->valuestring : "?");
        const cJSON* child = nullptr;
        cJSON_ArrayForEach(child, cJSON_GetObjectItemCaseSensitive(n, "children")) node(child, here);
    }

    // Checks a key's value by the property of its track. A missing value is null and fails every
    // test. A property added to kTrackProperties needs a branch here as well, or all its keys are
    // refused.
    void keyValue(const cJSON* v, std::string_view property, const std::string& at) {
        bool ok = false;
        if (property == "position") ok = isNumberArray(v, 2);
        else if (property == "scale") ok = fitsType(v, FieldType::Scale);
        else if (property == "rotation" || property == "opacity") ok = cJSON_IsNumber(v);
        else if (property == "visible") ok = cJSON_IsBool(v);
        else if (property == "color") ok = isNumberArray(v, 3);
        else if (property == "frame") ok = cJSON_IsString(v);
        if (!ok) fail(source, at + ": bad value for a " + std::string(property) + " key");
    }

    void timeline(const cJSON* t) {
        if (!cJSON_IsObject(t)) fail(source, "\"timeline\" must be an object");
        const cJSON* item = nullptr;
        cJSON_ArrayForEach(item, t) {
            const std::string key = item->string;
            // A known field with a bad value does not reach continue, so it ends in the same
            // message as an unknown field. Neither field is required.
            if (key == "duration" && fitsType(item, FieldType::Int) && item->valueint >= 0) continue;
            if (key == "tracks" && cJSON_IsArray(item)) continue;
            fail(source, "timeline: bad or unknown field \"" + key + "\"");
        }
        int index = 0;
        const cJSON* track = nullptr;
        cJSON_ArrayForEach(track, cJSON_GetObjectItemCaseSensitive(t, "tracks")) {
            const std::string at = "timeline track " + std::to_string(index++);
            if (!cJSON_IsObject(track)) fail(source, at + ": a track must be an object");
            const cJSON* property = cJSON_GetObjectItemCaseSensitive(track, "property");
            if (!cJSON_IsString(property) || !contains(kTrackProperties, property->valuestring))
                fail(source, at + ": unknown \"property\"");
            const cJSON* path = cJSON_GetObjectItemCaseSensitive(track, "path");
            // The path may be left out. In a list each step must be a string, and an empty list
            // passes.
            bool pathOk = !path || cJSON_IsString(path) || cJSON_IsArray(path);
            const cJSON* step = nullptr;
            if (pathOk && cJSON_IsArray(path)) cJSON_ArrayForEach(step, path) pathOk = pathOk && cJSON_IsString(step);
            if (!pathOk) fail(source, at + ": \"path\" must be a string or a list of names");
            const cJSON* keys = cJSON_GetObjectItemCaseSensitive(track, "keys");
            // A track without keys is refused as well, not only one where "keys" is no list.
            if (!cJSON_IsArray(keys) || cJSON_GetArraySize(keys) == 0) fail(source, at + ": \"keys\" must be a list");
            const cJSON* k = nullptr;
            cJSON_ArrayForEach(k, keys) {
                const cJSON* frame = cJSON_GetObjectItemCaseSensitive(k, "frame");
                // fitsType gives false for a missing frame, so valueint is read only when frame
                // exists.
                if (!fitsType(frame, FieldType::Int) || frame->valueint < 0)
                    fail(source, at + ": every key needs a \"frame\" of 0 or more");
                keyValue(cJSON_GetObjectItemCaseSensitive(k, "value"), property->valuestring, at);
                const cJSON* ease = cJSON_GetObjectItemCaseSensitive(k, "ease");
                if (ease && (!cJSON_IsString(ease) || !contains(kEaseNames, ease->valuestring)))
                    fail(source, at + ": unknown \"ease\"");
            }
        }
    }
};

// Accepts a relative path ending in ".csb" with something before the ending. A leading "/" would
// make the path join in main drop the asset directory, and ".." would climb out of it, so
// "ui/../a.csb" is refused.
bool validOutputName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.size() < 5 || name.compare(name.size() - 4, 4, ".csb") != 0)
        return false;
    for (const auto& part : fs::path(name))
        if (part == ".." || part == ".") return false;
    return true;
}

// A loaded layout: the source file name for messages, the output path, and the owned JSON tree,
// which no longer holds "file".
struct Layout {
    std::string source;
    std::string file;
    Json json;
};

Layout load(const fs::path& path, const std::map<int, std::string>& slots) {
    const std::string where = path.filename().string();
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    Layout layout{where, "", Json(cJSON_ParseWithLength(s.data(), s.size()))};
    if (!layout.json || !cJSON_IsObject(layout.json.get())) fail(where, "not a JSON object");
    // The references are resolved before any field is read, so "file" may itself be a pool
    // reference and is checked in its final form.
    resolvePool(layout.json.get(), slots, where);
    cJSON* root = layout.json.get();
    cJSON* file = cJSON_GetObjectItemCaseSensitive(root, "file");
    if (!cJSON_IsString(file) || !validOutputName(file->valuestring))
        fail(where, "\"file\" must name the built file: a relative path ending in \".csb\"");
    // The name is copied before the member is deleted, since deletion frees its string.
    layout.file = file->valuestring;
    // Removing "file" keeps it out of the written layout and lets the loop below treat it as
    // unknown.
    cJSON_DeleteItemFromObjectCaseSensitive(root, "file");
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, root) {
        const std::string key = item->string;
        if (key != "version" && key != "node" && key != "timeline") fail(where, "unknown top field \"" + key + "\"");
    }
    const cJSON* version = cJSON_GetObjectItemCaseSensitive(root, "version");
    if (version && (!cJSON_IsNumber(version) || version->valueint != kFormatVersion))
        fail(where, "\"version\" must be " + std::to_string(kFormatVersion));
    // The written file has a version even when the source leaves it out.
    if (!version) cJSON_AddNumberToObject(root, "version", kFormatVersion);
    return layout;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: layoutbuild <pool slot list> <source dir> <asset dir> <list file>\n";
        return 2;
    }
    std::map<int, std::string> slots;
    std::string error;
    if (!poolslots::readSlotFile(argv[1], slots, error)) {
        std::cerr << "layoutbuild: " << error << "\n";
        return 1;
    }
    // Two passes: the first loads and checks every source, the second writes. A fault found by the
    // checks therefore leaves the asset directory untouched.
    try {
        std::vector<fs::path> sources;
        // Only the directory itself is searched, not its subdirectories. If it does not exist
        // there are no layouts, and the list file comes out empty.
        if (fs::is_directory(argv[2]))
            for (const auto& e : fs::directory_iterator(argv[2]))
                if (e.is_regular_file() && e.path().extension() == ".json") sources.push_back(e.path());
        // Directory order is unspecified; sorting makes the first reported error and the order of
        // the list repeatable.
        std::sort(sources.begin(), sources.end());

        std::vector<Layout> layouts;
        std::set<std::string> built;
        std::vector<std::pair<std::string, std::string>> nested;  // source, file
        for (const auto& path : sources) {
            Layout layout = load(path, slots);
            // The names are compared after pool resolution, so two different references that give
            // the same path also clash.
            if (!built.insert(layout.file).second) fail(layout.source, "\"" + layout.file + "\" is built twice");
            Checker check{layout.source, {}};
            const cJSON* node = cJSON_GetObjectItemCaseSensitive(layout.json.get(), "node");
            if (!node) fail(layout.source, "no \"node\"");
            check.node(node, "node");
            if (const cJSON* t = cJSON_GetObjectItemCaseSensitive(layout.json.get(), "timeline")) check.timeline(t);
            for (auto& f : check.nestedFiles) nested.emplace_back(layout.source, f);
            // The move empties layout, so everything that needs its source name comes before this.
            layouts.push_back(std::move(layout));
        }
        // This waits until built is complete, so a layout may nest one whose source sorts after
        // its own.
        for (const auto& [source, file] : nested)
            if (!built.count(file)) fail(source, "nested layout \"" + file + "\" is built by no source");

        std::ofstream list(argv[4]);
        for (const auto& layout : layouts) {
            const fs::path out = fs::path(argv[3]) / layout.file;
            fs::create_directories(out.parent_path());
            // cJSON_Print returns a buffer that the caller owns, and it must be released with
            // cJSON_free.
            std::unique_ptr<char, decltype(&cJSON_free)> text(cJSON_Print(layout.json.get()), &cJSON_free);
            std::ofstream(out, std::ios::binary) << text.get() << "\n";
            list << layout.file << "\n";
        }
        // A list file that could not be opened leaves its stream in a failed state through all the
        // writes, so one test at the end notices it.
        if (!list) fail(argv[4], "cannot write");
    } catch (const Failure& f) {
        std::cerr << "layoutbuild: " << f.message << "\n";
        return 1;
    }
    return 0;
}
