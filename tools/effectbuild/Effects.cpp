/*
 * Checks the text of skeleton and particle files and finds the names of such files in source code.
 * The functions read no files and keep no results between calls; the checkers return the first
 * fault as a message, or an empty string. The skeleton check goes through the parts first, because
 * the moves of the animations are then tested against the part names collected there.
 */
#include "Effects.h"

#include <cjson/cJSON.h>

#include <memory>
#include <regex>

namespace effectbuild {

namespace {

using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

std::string field(const cJSON* o, const char* name) {
    // A missing member gives null, which cJSON_IsString refuses, so an absent field and one of
    // another type both read as "".
    const cJSON* v = cJSON_GetObjectItemCaseSensitive(o, name);
    return cJSON_IsString(v) ? v->valuestring : "";
}

}  // namespace

std::string checkSkeleton(const std::string& text, const std::set<std::string>& frames) {
    Json root(cJSON_Parse(text.c_str()), cJSON_Delete);
    if (!root || !cJSON_IsObject(root.get())) return "not a JSON object";
    const cJSON* anims = cJSON_GetObjectItemCaseSensitive(root.get(), "animations");
    if (!cJSON_IsArray(anims)) return "no \"animations\" list";
    std::set<std::string> parts;
    const cJSON* item = nullptr;
    // A missing "parts" gives no iterations and is no fault in itself, but then every move fails
    // for want of a part.
    cJSON_ArrayForEach(item, cJSON_GetObjectItemCaseSensitive(root.get(), "parts")) {
        const std::string name = field(item, "name"), frame = field(item, "frame");
        if (name.empty()) return "a part without a name";
        // A part may have no frame; only a frame that is given must be in a sheet.
        if (!frame.empty() && !frames.count(frame)) return "part " + name + ": no picture \"" + frame + "\" in any sheet";
        const std::string parent = field(item, "parent");
        // The parent is looked up before the part's own name is inserted, so a part cannot be its
        // own parent and no cycle can form. An "arm" with parent "body" fails if "body" is listed
        // after it.
        if (!parent.empty() && !parts.count(parent)) return "part " + name + ": its parent " + parent + " is not an earlier part";
        if (!parts.insert(name).second) return "two parts named " + name;
    }
    static const std::set<std::string> kProperties = {"x", "y", "rotation", "scale", "scaleX", "scaleY", "opacity"};
    cJSON_ArrayForEach(item, anims) {
        const std::string anim = field(item, "name");
        if (anim.empty()) return "an animation without a name";
        const cJSON* d = cJSON_GetObjectItemCaseSensitive(item, "duration");
        // A duration of 0 passes; a missing, non-numeric or negative one does not.
        if (!cJSON_IsNumber(d) || d->valuedouble < 0) return "animation " + anim + ": no duration";
        const cJSON* move = nullptr;
        cJSON_ArrayForEach(move, cJSON_GetObjectItemCaseSensitive(item, "moves")) {
            // A move without "part" reads as "", which is never in the set because unnamed parts
            // were refused above.
            if (!parts.count(field(move, "part"))) return "animation " + anim + ": a move of no part";
            if (!kProperties.count(field(move, "property")))
                return "animation " + anim + ": unknown property \"" + field(move, "property") + "\"";
            const cJSON* keys = cJSON_GetObjectItemCaseSensitive(move, "keys");
            if (!cJSON_IsArray(keys) || cJSON_GetArraySize(keys) == 0) return "animation " + anim + ": a move without keys";
        }
    }
    return "";
}

std::string checkParticles(const std::string& text) {
    // The plist is searched as plain text, not parsed, so the key must be spelled exactly so,
    // without inner spaces.
    if (text.find("<plist") == std::string::npos) return "not a plist";
    if (text.find("<key>maxParticles</key>") == std::string::npos) return "no maxParticles";
    return "";
}

std::vector<std::string> namedEffects(const std::string& source) {
    // The name needs at least one directory: "fx/coin.skel" matches, "coin.skel" does not. Group 1
    // leaves out the quotes, and a name used twice is returned twice.
    static const std::regex kLiteral("\"([A-Za-z0-9_]+/[A-Za-z0-9_/]+\\.(skel|plist))\"");
    std::vector<std::string> out;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), kLiteral); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1].str());
    return out;
}

}  // namespace effectbuild
