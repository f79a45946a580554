/*
 * Reads the sound recipe table and maps a recipe to its output file. readRecipes checks a row
 * completely before appending it and stops at the first bad one, so on failure out still holds the
 * good rows before it. isMusic decides by the name alone, and both the voice check and outputFile
 * rely on it.
 */
#include "Recipes.h"

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

namespace soundsynth {

// These strings must match the ones render compares against: a voice listed here without a branch
// there would pass the check and come out silent.
const std::vector<std::string>& voiceNames() {
    static const std::vector<std::string> names = {"click", "flip", "shuffle", "chime", "coin", "whoosh",
                                                   "fanfare", "pop", "tick", "crunch", "boom", "loop"};
    return names;
}

// The size test needs at least one character before the extension, so ".mp3" alone is not music.
bool isMusic(const std::string& name) { return name.size() > 4 && name.compare(name.size() - 4, 4, ".mp3") == 0; }

std::string outputFile(const Recipe& r) { return "computational/" + r.name + (isMusic(r.name) ? "" : ".ogg"); }

bool readRecipes(const std::string& path, std::vector<Recipe>& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read";
        return false;
    }
    std::set<std::string> seen;
    std::string text;
    // The counter advances in the loop header, so skipped lines count too and messages give the
    // real line number.
    for (int line = 1; std::getline(in, text); ++line) {
        const size_t hash = text.find('#');
        if (hash != std::string::npos) text.erase(hash);
        std::istringstream row(text);
        Recipe r;
        r.line = line;
        // A row without a first word is blank or held only a comment.
        if (!(row >> r.name)) continue;
        const std::string where = path + ":" + std::to_string(line) + ": ";
        if (!(row >> r.voice >> r.hz >> r.ms) || r.hz <= 0 || r.hz > 8000 || r.ms <= 0 || r.ms > 60000) {
            error = where + "expected: name voice hz ms [notes], with 0 < hz <= 8000 and 0 < ms <= 60000";
            return false;
        }
        const auto& voices = voiceNames();
        if (std::find(voices.begin(), voices.end(), r.voice) == voices.end()) {
            error = where + "unknown voice \"" + r.voice + "\"";
            return false;
        }
        // The two conditions must agree: a "loop" without ".mp3" fails, and so does a "click"
        // named "song.mp3".
        if ((r.voice == "loop") != isMusic(r.name)) {
            error = where + "music is a \"loop\" named \"*.mp3\", and only music";
            return false;
        }
        // outputFile joins the name to a folder, so a separator or ".." would place the file
        // elsewhere.
        if (r.name.find_first_of("/\\") != std::string::npos || r.name.find("..") != std::string::npos) {
            error = where + "a name is a plain file name";
            return false;
        }
        int note = 0;
        while (row >> note) {
            if (note < -36 || note > 36) {
                error = where + "notes lie within three octaves of the base pitch";
                return false;
            }
            r.notes.push_back(note);
        }
        // The loop above ends at the first thing that is not an integer. With "4 7" that is the
        // end of the row; with "4 1.5" the 1 is read, ".5" stops it short of the end, and the row
        // is refused.
        if (!row.eof()) {
            error = where + "notes are whole numbers";
            return false;
        }
        // Two rows with one name would write the same output file.
        if (!seen.insert(r.name).second) {
            error = where + "\"" + r.name + "\" is listed twice";
            return false;
        }
        out.push_back(std::move(r));
    }
    return true;
}

}  // namespace soundsynth
