/*
 * Finds which sounds a source text refers to and reads the table that ties those identifiers to
 * recipe names. playedNames blanks comments and literals first, then searches what is left for
 * "sfx::" names. readSoundNames keys its map by toIdentifier, so the keys have the form the code
 * writes after "sfx::".
 */
#include "PlayedNames.h"

#include <algorithm>
#include <fstream>
#include <regex>

#include "tools/namegen/Identifier.h"

namespace soundsynth {

namespace {

// The source with comments and string and character literals blanked, lines kept.
std::string codeOnly(const std::string& s) {
    // Characters are replaced by spaces and never removed, so offsets and line numbers in the
    // result match the source.
    std::string out = s;
    for (size_t i = 0; i < s.size(); ++i) {
        size_t end = i;
        if (s.compare(i, 2, "//") == 0) {
            end = s.find('\n', i);
        } else if (s.compare(i, 2, "/*") == 0) {
            end = s.find("*/", i + 2);
            if (end != std::string::npos) end += 2;
        } else if (s[i] == '"' || s[i] == '\'') {
            // A backslash skips the character after it, so an escaped quote does not end the
            // literal. A newline does end it, which limits an unclosed quote to its own line.
            for (end = i + 1; end < s.size() && s[end] != s[i] && s[end] != '\n'; ++end)
                if (s[end] == '\\') ++end;
            if (end < s.size()) ++end;
        } else {
            continue;
        }
        // An unclosed comment gives npos, and a trailing backslash can push end past the text;
        // both are cut back to the end.
        if (end == std::string::npos || end > s.size()) end = s.size();
        for (size_t k = i; k < end; ++k)
            if (out[k] != '\n') out[k] = ' ';
        i = end - 1;
    }
    return out;
}

}  // namespace

std::vector<PlayedName> playedNames(const std::string& text) {
    const std::string source = codeOnly(text);
    std::vector<PlayedName> out;
    static const std::regex used("\\bsfx::([A-Za-z_][A-Za-z0-9_]*)");
    int line = 1;
    size_t counted = 0;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), used); it != std::sregex_iterator(); ++it) {
        const size_t at = static_cast<size_t>(it->position());
        // Only the newlines since the previous match are counted, so the text is walked once for
        // line numbers, however many names it holds.
        line += static_cast<int>(std::count(source.begin() + counted, source.begin() + at, '\n'));
        counted = at;
        // The list of every sound names none in particular.
        if ((*it)[1] == "kAll") continue;
        out.push_back({(*it)[1], line});
    }
    return out;
}

bool readSoundNames(const std::string& path, std::map<std::string, std::string>& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read";
        return false;
    }
    for (std::string text; std::getline(in, text);) {
        if (!text.empty() && text.back() == '\r') text.pop_back();
        if (text.empty() || text[0] == '#') continue;
        const size_t slash = text.rfind('/');
        // The whole line makes the key but only the file name is the value: "music/song.mp3" is
        // stored as "music_song_mp3" with value "song.mp3". A repeated key takes the later line's
        // value.
        out[names::toIdentifier(text)] = slash == std::string::npos ? text : text.substr(slash + 1);
    }
    return true;
}

}  // namespace soundsynth
