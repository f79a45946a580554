// Packs a language table into the scrambled file the game reads: the English source gives the
// ids and column 0, each language's own source fills its column.
// Usage: langpack <english.txt> <translations-dir> <output.csv>
//
// Translations of <english.txt> are read from <translations-dir>/<code>/<same file name>, for
// the code of each column. A row a translation lacks, or one it gets wrong, keeps the English
// text, so the game never shows an empty label. Problems in the English source stop the pack;
// problems in a translation are reported and that row falls back.
// Output: three mark bytes, then one LF-ended row per id with its 30 languages TAB-separated,
// every byte XOR the language-file key. A "#" in a text stays; the game reads it as a line break.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "core/LanguageIndex.h"
#include "tools/langpack/SourceTable.h"

namespace fs = std::filesystem;

using namespace peaks;

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: langpack <english.txt> <translations-dir> <output.csv>\n";
        return 2;
    }
    const fs::path englishPath = argv[1];
    SourceTable english;
    if (!readSourceTable(englishPath.string(), english)) {
        std::cerr << "langpack: cannot open " << englishPath.string() << "\n";
        return 1;
    }
    if (!english.problems.empty()) {
        for (const auto& p : english.problems) std::cerr << "langpack: " << p << "\n";
        return 1;
    }

    std::vector<SourceTable> columns(kLangColumns);
    for (int c = 1; c < kLangColumns; ++c) {
        const fs::path path = fs::path(argv[2]) / std::string(kLanguageCodes[c]) / englishPath.filename();
        if (!fs::exists(path)) continue;
        if (!readSourceTable(path.string(), columns[c])) {
            std::cerr << "langpack: warning: cannot open " << path.string() << "; its language stays English\n";
            continue;
        }
        for (const auto& p : columns[c].problems) std::cerr << "langpack: warning: " << p << "; line left out\n";
        for (const auto& [id, text] : columns[c].rows)
            if (!english.rows.count(id))
                std::cerr << "langpack: warning: " << path.string() << ": id " << id << " is not in the English table\n";
    }

    std::string plain = "\xEF\xBB\xBF";
    const int last = english.rows.empty() ? -1 : english.rows.rbegin()->first;
    for (int id = 0; id <= last; ++id) {
        const auto it = english.rows.find(id);
        const std::string base = it != english.rows.end() ? it->second : std::string();
        plain += base;
        for (int c = 1; c < kLangColumns; ++c) {
            const auto t = columns[c].rows.find(id);
            plain += '\t';
            plain += t != columns[c].rows.end() && !t->second.empty() ? t->second : base;
        }
        plain += '\n';
    }
    for (char& c : plain) c = static_cast<char>(static_cast<unsigned char>(c) ^ kLanguageFileKey);
    std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
    out.write(plain.data(), static_cast<std::streamsize>(plain.size()));
    if (!out) {
        std::cerr << "langpack: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
