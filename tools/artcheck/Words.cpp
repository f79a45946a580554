#include "Words.h"

#include <algorithm>
#include <cctype>

namespace artcheck {

namespace {

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The first of the tags (e.g. "<text") that opens an element here, not a longer name.
std::string firstElement(const std::string& svg, std::initializer_list<const char*> tags) {
    for (const char* tag : tags) {
        const std::string t = tag;
        for (size_t at = svg.find(t); at != std::string::npos; at = svg.find(t, at + 1)) {
            const char next = at + t.size() < svg.size() ? svg[at + t.size()] : '>';
            if (next == '>' || next == '/' || std::isspace(static_cast<unsigned char>(next))) return t.substr(1);
        }
    }
    return "";
}

}  // namespace

bool namedAsTitle(const std::string& name) {
    const std::string n = lower(name);
    for (const char* word : {"title", "ribbon", "banner", "caption", "label", "text", "heading"})
        if (n.find(word) != std::string::npos) return true;
    return false;
}

std::string wordsInPicture(const std::string& svg, const std::string& name) {
    const std::string s = lower(svg);
    const std::string element = firstElement(s, {"<text", "<tspan", "<textpath", "<svg:text"});
    if (!element.empty()) return "a <" + element + "> element";
    if (!namedAsTitle(name)) return "";
    // Drawing programs keep the words of converted text as a label, and fonts' glyphs by name.
    for (const char* mark : {"aria-label=", "id=\"text", "id=\"glyph", "href=\"#glyph", "<glyph", "<font"})
        if (s.find(mark) != std::string::npos) return std::string("glyphs drawn as paths (") + mark + ")";
    return "";
}

}  // namespace artcheck
