/*
 * Gathers the picture names in built layouts and particle files without checking that they exist.
 * layoutPictures parses the JSON, sends its node tree through walk and its timeline through
 * timelineFrames, and both append to the same list, so one list can collect many layouts. Particle
 * files are only named here; the caller loads each one and hands its text to particleTexture.
 */
#include "Names.h"

#include <cjson/cJSON.h>

#include <memory>
#include <regex>

namespace artcheck {

namespace {

// A bare string names a file; an object may name a sheet frame, a file or both, and each becomes
// an entry of its own. A missing key arrives as null, which the cJSON type tests answer with
// false.
void image(const cJSON* j, const std::string& from, std::vector<Wanted>& out) {
    if (cJSON_IsString(j) && *j->valuestring) {
        out.push_back({j->valuestring, false, from});
    } else if (cJSON_IsObject(j)) {
        const cJSON* frame = cJSON_GetObjectItemCaseSensitive(j, "frame");
        const cJSON* file = cJSON_GetObjectItemCaseSensitive(j, "file");
        if (cJSON_IsString(frame)) out.push_back({frame->valuestring, true, from});
        if (cJSON_IsString(file)) out.push_back({file->valuestring, false, from});
    }
}

void walk(const cJSON* node, const std::string& from, std::vector<Wanted>& out, std::vector<std::string>& particles) {
    if (!cJSON_IsObject(node)) return;
    for (const char* key : {"image", "normal", "pressed", "disabled"}) image(cJSON_GetObjectItemCaseSensitive(node, key), from, out);
    const cJSON* kind = cJSON_GetObjectItemCaseSensitive(node, "kind");
    const cJSON* file = cJSON_GetObjectItemCaseSensitive(node, "file");
    if (cJSON_IsString(kind) && std::string(kind->valuestring) == "particle" && cJSON_IsString(file))
        particles.push_back(file->valuestring);
    const cJSON* children = cJSON_GetObjectItemCaseSensitive(node, "children");
    const cJSON* child = nullptr;
    cJSON_ArrayForEach(child, children) walk(child, from, out, particles);
}

void timelineFrames(const cJSON* timeline, const std::string& from, std::vector<Wanted>& out) {
    const cJSON* track = nullptr;
    cJSON_ArrayForEach(track, cJSON_GetObjectItemCaseSensitive(timeline, "tracks")) {
        const cJSON* property = cJSON_GetObjectItemCaseSensitive(track, "property");
        if (!cJSON_IsString(property) || std::string(property->valuestring) != "frame") continue;
        const cJSON* key = nullptr;
        cJSON_ArrayForEach(key, cJSON_GetObjectItemCaseSensitive(track, "keys")) {
            const cJSON* value = cJSON_GetObjectItemCaseSensitive(key, "value");
            if (cJSON_IsString(value)) out.push_back({value->valuestring, true, from});
        }
    }
}

}  // namespace

bool layoutPictures(const std::string& json, const std::string& from, std::vector<Wanted>& out,
                    std::vector<std::string>& particles, std::string& error) {
    // The tree is freed on each return, so names must be copied into strings before that, as
    // `Wanted` does.
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(json.c_str()), cJSON_Delete);
    if (!root) {
        error = from + ": not a layout file";
        return false;
    }
    // Either part may be absent: both functions take null and add nothing.
    walk(cJSON_GetObjectItemCaseSensitive(root.get(), "node"), from, out, particles);
    timelineFrames(cJSON_GetObjectItemCaseSensitive(root.get(), "timeline"), from, out);
    return true;
}

std::string particleTexture(const std::string& plist) {
    // The lazy group leaves trailing blanks to the \s* after it, so " a.png " gives "a.png".
    static const std::regex texture("<key>\\s*textureFileName\\s*</key>\\s*<string>\\s*([^<]*?)\\s*</string>");
    std::smatch m;
    return std::regex_search(plist, m, texture) ? m[1].str() : "";
}

}  // namespace artcheck
