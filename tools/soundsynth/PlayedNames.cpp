#include "PlayedNames.h"

#include <algorithm>
#include <regex>

namespace soundsynth {

namespace {

int lineAt(const std::string& s, size_t at) { return 1 + static_cast<int>(std::count(s.begin(), s.begin() + at, '\n')); }

// Position just past the bracket that closes the one at `open`.
size_t closing(const std::string& s, size_t open, char opener, char closer) {
    int depth = 0;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i] == opener) ++depth;
        if (s[i] == closer && --depth == 0) return i + 1;
    }
    return s.size();
}

void literals(const std::string& s, size_t from, size_t to, std::vector<PlayedName>& out) {
    static const std::regex literal("\"([^\"\\\\]*)\"");
    for (auto it = std::sregex_iterator(s.begin() + from, s.begin() + to, literal); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[1];
        // Music is played by its path; recipes name it without the folder.
        if (name.rfind("computational/", 0) == 0) name.erase(0, 14);
        out.push_back({name, lineAt(s, from + it->position())});
    }
}

}  // namespace

std::vector<PlayedName> playedNames(const std::string& source) {
    std::vector<PlayedName> out;
    static const std::regex call("\\b(playEffect|playBackgroundMusic)\\s*\\(");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), call); it != std::sregex_iterator(); ++it) {
        const size_t open = it->position() + it->length() - 1;
        literals(source, open, closing(source, open, '(', ')'), out);
    }
    static const std::regex constant("\\bk\\w*Sound\\w*\\s*(\\[[^\\]]*\\])?\\s*(=|\\{)");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), constant); it != std::sregex_iterator(); ++it) {
        const size_t from = it->position() + it->length();
        const size_t end = source.find(';', from);
        literals(source, from, end == std::string::npos ? source.size() : end, out);
    }
    return out;
}

}  // namespace soundsynth
