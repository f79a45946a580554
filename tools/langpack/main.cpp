// Packs a language table source into the scrambled file the game reads.
// Usage: langpack <source.txt> <output.csv>
//
// Source: one text id a line, "<id><TAB><language 0>[<TAB><language 1>...]"; blank lines and
// lines starting with "#" are skipped; ids missing from the source become empty rows.
// A "#" inside a text is a line break in the game. Output: three mark bytes, then one LF-ended
// row per id with TAB between the languages, every byte XOR the language-file key.
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "core/Language.h"

using namespace peaks;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: langpack <source.txt> <output.csv>\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "langpack: cannot open " << argv[1] << "\n";
        return 1;
    }
    std::map<int, std::string> rows;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        const std::string id = line.substr(0, tab);
        const auto where = std::string(argv[1]) + ":" + std::to_string(lineNo) + ": ";
        if (tab == std::string::npos || id.empty() || id.size() > 5 ||
            id.find_first_not_of("0123456789") != std::string::npos) {
            std::cerr << "langpack: " << where << "expected <id><TAB><text>\n";
            return 1;
        }
        if (line.find('\0') != std::string::npos) {
            std::cerr << "langpack: " << where << "zero byte in text\n";
            return 1;
        }
        if (!rows.emplace(std::stoi(id), line.substr(tab + 1)).second) {
            std::cerr << "langpack: " << where << "id " << id << " listed twice\n";
            return 1;
        }
    }
    std::string plain = "\xEF\xBB\xBF";
    const int last = rows.empty() ? -1 : rows.rbegin()->first;
    for (int id = 0; id <= last; ++id) {
        const auto it = rows.find(id);
        if (it != rows.end()) plain += it->second;
        plain += '\n';
    }
    for (char& c : plain) c = static_cast<char>(static_cast<unsigned char>(c) ^ kLanguageFileKey);
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(plain.data(), static_cast<std::streamsize>(plain.size()));
    if (!out) {
        std::cerr << "langpack: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
