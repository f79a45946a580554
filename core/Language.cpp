/*
 * Turns scrambled tab-separated files into text cells and serves them by id and language.
 * loadLanguageTable fills one shared array, which the id lookups then read, with column 0 as the
 * fallback. LangTables does the same for further files, reading each when first asked for and
 * keeping its rows so that translate can search them later. The current language is a stored value
 * fetched on each lookup, so setLanguage has to redraw the running scene for texts already shown.
 */
#include "core/Language.h"

#include <algorithm>


#include "core/GameState.h"
#include "core/KeyValue.h"
#include "core/LanguageRedraw.h"
#include "core/StringPool.h"
#include "engine/director/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "names/KeyNames.h"

namespace peaks {

namespace {

std::string anLangStrings[kLangRows][kLangColumns];

// List position of languages 1..29; language 0 and anything outside sit at the top.
constexpr int kListPositions[kLangColumns] = {0,  2,  1,  4,  3,  5,  6,  7,  8,  9,
                                              10, 24, 22, 12, 20, 27, 21, 13, 23, 26,
                                              16, 11, 14, 25, 17, 18, 15, 19, 28, 29};

// Empty cells of other languages show the language-0 text, so a partly translated
// table never leaves a label blank.
const std::string& cellWithFallback(const std::vector<std::string>& row, int language) {
    // The static string gives the returned reference something to point at after the call. A row
    // that ends before the language's column is treated like an empty cell.
    static const std::string empty;
    if (language < static_cast<int>(row.size()) && !row[language].empty()) return row[language];
    return row.empty() ? empty : row[0];
}

}  // namespace


std::vector<std::vector<std::string>> parseLanguageFile(const std::vector<unsigned char>& bytes) {
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string cell;
    // A buffer of three bytes or fewer skips the loop, so an empty read gives no rows.
    for (size_t k = 3; k < bytes.size(); ++k) {
        const char c = static_cast<char>(bytes[k] ^ kLanguageFileKey);
        if (c == '\t') {
            // A moved-from string has an unspecified value, so the clear is needed before the next
            // cell is collected.
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n') {
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
        } else {
            cell.push_back(c == '#' ? '\n' : c);
        }
    }
    return rows;
}

void loadLanguageTable() {
    const auto rows = parseLanguageFile(engine::FileUtils::getInstance()->getDataFromFile(kMainLanguageFile));
    // Old cells are emptied first, since a file with fewer or shorter rows would otherwise leave
    // earlier texts behind.
    for (auto& row : anLangStrings)
        for (auto& cell : row) cell.clear();
    for (size_t r = 0; r < rows.size() && r < static_cast<size_t>(kLangRows); ++r)
        for (size_t c = 0; c < rows[r].size() && c < static_cast<size_t>(kLangColumns); ++c)
            anLangStrings[r][c] = rows[r][c];
    decipherStringPool();
}

const std::string& getStringById(int id) { return getStringById(id, getLanguage()); }

const std::string& getStringById(int id, int language) {
    static const std::string none;
    if (id < 0 || id >= kLangRows || language < 0 || language >= kLangColumns) return none;
    const std::string& text = anLangStrings[id][language];
    return text.empty() ? anLangStrings[id][0] : text;
}

// Looks at the cell without the fallback: if cell [5][7] is empty this gives false, while
// getStringById(5, 7) still returns cell [5][0].
bool hasOwnText(int id, int language) {
    return id >= 0 && id < kLangRows && language >= 0 && language < kLangColumns && !anLangStrings[id][language].empty();
}

int getLanguage() {
    // Made once: the key is longer than a string keeps without the heap, and every label asks.
    static const StoredKey key(keys::loudspeaker_index);
    // The range is checked here because setLanguage stores its argument unchecked. A stored 30
    // reads as 0, so the result can index the tables and kListPositions directly.
    const int language = getIntValue(key, 0);
    return language >= 0 && language < kLangColumns ? language : 0;
}

void setLanguage(int language) {
    // The effective language is compared, not the argument: storing 30 while 0 is current redraws
    // nothing, as both read as 0. The old index is also needed to find which row a shown text came
    // from.
    const int before = getLanguage();
    setIntValue(keys::loudspeaker_index, language);
    // Open popups follow the switch: their texts set from an id are set again.
    if (getLanguage() != before) redrawLanguageTexts(engine::Director::getInstance()->getRunningScene(), before);
}

// Language 11, for example, stands at position 24.
int getLanguageListPos() { return kListPositions[getLanguage()]; }

LangTables::State& LangTables::state() { return gameState<State>(); }

std::string LangTables::getString(const std::string& file, int id) {
    const int language = getLanguage();
    if (id < 0) return {};
    // An id beyond the cached rows fails this test, so the file is read again even if it is the
    // cached one.
    if (file == state().lastLangFile && id < static_cast<int>(state().allLines.size()))
        return cellWithFallback(state().allLines[id], language);
    state().lastLangFile = file;
    state().allLines = parseLanguageFile(engine::FileUtils::getInstance()->getDataFromFile("result/" + file));
    auto& read = state().tablesRead;
    // A file is added once, with the rows of its first read, so alternating between two files does
    // not grow the list.
    if (std::none_of(read.begin(), read.end(), [&](const auto& t) { return t.first == file; }))
        read.emplace_back(file, state().allLines);
    if (id < static_cast<int>(state().allLines.size())) return cellWithFallback(state().allLines[id], language);
    return {};
}

namespace {
// A label's text may hold line breaks its table cell lacks, so "Play\nnow" and "Play now" must
// both become "Playnow" to match.
std::string squeezed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') out += c;
    return out;
}
}  // namespace

// The main table is searched by rising id, then the other tables in the order they were first
// read. The first match wins, so a text found in two rows takes the earlier row's translation.
// Both sides go through the fallback, which also finds labels that were showing language-0 text.
// On false, out is left untouched.
bool LangTables::translate(const std::string& text, int from, int to, std::string& out) {
    const std::string key = squeezed(text);
    // An empty key would match the first blank row.
    if (key.empty()) return false;
    for (int id = 0; id < kLangRows; ++id)
        if (squeezed(getStringById(id, from)) == key) {
            out = getStringById(id, to);
            return true;
        }
    for (const auto& table : state().tablesRead) {
        for (const auto& row : table.second)
            if (!row.empty() && squeezed(cellWithFallback(row, from)) == key) {
                out = cellWithFallback(row, to);
                return true;
            }
    }
    return false;
}

}  // namespace peaks
