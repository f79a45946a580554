/*
 * Reads numbers and keyed values out of custom property text. Both number readers go through
 * wholeFloat(), which takes the text whole or not at all, and the keyed one first cuts out its
 * part with customPropertyValue().
 */
#include "engine/layout/CustomProperty.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/layout/ComExtensionData.h"

namespace engine {

namespace {

// A float filling the whole text (blanks around allowed); empty otherwise.
std::optional<float> wholeFloat(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const float v = std::strtof(begin, &end);
    // end == begin means no digits were read, as for "" or "abc"; strtof also accepts "inf" and
    // "nan", which isfinite refuses.
    if (end == begin || errno == ERANGE || !std::isfinite(v)) return std::nullopt;
    while (*end == ' ' || *end == '\t') ++end;
    if (static_cast<size_t>(end - begin) != text.size()) return std::nullopt;
    return v;
}

}  // namespace

std::optional<int> customPropertyNumber(const std::string& text) {
    const std::optional<float> v = wholeFloat(text);
    // Outside (-2^31 - 1, 2^31) a cut to int is undefined.
    if (!v || !(*v > -2147483649.0f && *v < 2147483648.0f)) return std::nullopt;
    return static_cast<int>(*v);
}

int customPropertyNumber(const Node* node, int fallback) {
    return customPropertyNumber(getCustomProperty(node)).value_or(fallback);
}

// Parts alternate between key and value, so a value equal to the key is not taken for it. For
// "len*3*end*120" and "end", the third part sets found and the next, "120", is returned. "end*"
// gives an empty value, "end" alone none.
std::optional<std::string> customPropertyValue(const std::string& text, const std::string& key) {
    size_t start = 0;
    bool isKey = true;
    bool found = false;
    while (start <= text.size()) {
        size_t star = text.find('*', start);
        if (star == std::string::npos) star = text.size();
        const std::string part = text.substr(start, star - start);
        if (found) return part;
        if (isKey && part == key) found = true;
        isKey = !isKey;
        start = star + 1;
    }
    return std::nullopt;
}

float customPropertyFloat(const std::string& text, const std::string& key, float fallback) {
    const std::optional<std::string> value = customPropertyValue(text, key);
    if (!value) return fallback;
    return wholeFloat(*value).value_or(fallback);
}

}  // namespace engine
