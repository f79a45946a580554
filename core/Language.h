#pragma once
#include <string>
#include <utility>
#include <vector>

namespace peaks {

// Player-facing texts: the main table of 620 ids by 30 languages and the per-feature tables,
// all kept as tab-separated files under "result/", scrambled with one XOR byte.
inline constexpr int kLangRows = 620;
inline constexpr int kLangColumns = 30;
inline constexpr unsigned char kLanguageFileKey = 0x6B;
inline constexpr const char* kMainLanguageFile = "result/loudspeaker.csv";

// Deciphers a whole language file and splits it into rows of cells. The first three bytes
// are skipped, TAB ends a cell, LF ends a cell and its row, "#" becomes a line break and a
// CR stays in its cell. Text after the last LF belongs to no row.
std::vector<std::vector<std::string>> parseLanguageFile(const std::vector<unsigned char>& bytes);

// Fills the main table from "result/loudspeaker.csv" and makes the string pool readable.
// A missing file leaves the table empty; rows and cells beyond the table are dropped.
void loadLanguageTable();

// The cell of a row in the current or the given language. An empty cell of another language
// gives the language-0 text; an id or language outside the table gives "". The text stays in
// the table, so a label set from it copies nothing more.
const std::string& getStringById(int id);
const std::string& getStringById(int id, int language);

// Whether the table holds a text of that language's own for the id (else it shows English).
bool hasOwnText(int id, int language);

// The stored index; 0 when absent or outside 0..29.
int getLanguage();
void setLanguage(int language);
// Where the current language stands in the language list.
int getLanguageListPos();

// Second-level tables, read on demand; the last one read stays cached.
class LangTables {
public:
    // The cell of "result/" + file, row id, in the current language; "" beyond the table.
    static std::string getString(const std::string& file, int id);

    // The cell in the given language of the first row whose cell in `from` is `text` (compared
    // without spaces and line breaks); false when no table read so far holds it.
    static bool translate(const std::string& text, int from, int to, std::string& out);

    struct State {
        std::string lastLangFile;
        std::vector<std::vector<std::string>> allLines;
        // Each file read so far, so a language switch can find the texts shown from them.
        std::vector<std::pair<std::string, std::vector<std::vector<std::string>>>> tablesRead;
    };
    static State& state();
};

}  // namespace peaks
