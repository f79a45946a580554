#include "tools/langpack/SourceTable.h"

#include <fstream>

namespace {

bool isValidUtf8(const std::string& s) {
    size_t i = 0;
    while (i < s.size()) {
        const auto lead = static_cast<unsigned char>(s[i]);
        size_t len;
        unsigned cp;
        if (lead < 0x80) { len = 1; cp = lead; }
        else if ((lead & 0xE0) == 0xC0) { len = 2; cp = lead & 0x1F; }
        else if ((lead & 0xF0) == 0xE0) { len = 3; cp = lead & 0x0F; }
        else if ((lead & 0xF8) == 0xF0) { len = 4; cp = lead & 0x07; }
        else return false;
        if (i + len > s.size()) return false;
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        static constexpr unsigned kMin[5] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

// Why a line cannot be a row; empty when it can.
std::string lineProblem(const std::string& line, size_t tab) {
    const std::string id = line.substr(0, tab);
    if (tab == std::string::npos || id.empty() || id.size() > 5 || id.find_first_not_of("0123456789") != std::string::npos)
        return "expected <id><TAB><text>";
    const std::string text = line.substr(tab + 1);
    // A TAB would start the next language's cell in the packed file.
    if (text.find('\t') != std::string::npos) return "TAB inside the text";
    if (text.find('\0') != std::string::npos) return "zero byte in text";
    if (!isValidUtf8(text)) return "text is not valid UTF-8";
    return {};
}

}  // namespace

bool readSourceTable(const std::string& path, SourceTable& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto where = path + ":" + std::to_string(lineNo) + ": ";
        const auto tab = line.find('\t');
        if (const std::string problem = lineProblem(line, tab); !problem.empty()) {
            out.problems.push_back(where + problem);
            continue;
        }
        const int id = std::stoi(line.substr(0, tab));
        if (!out.rows.emplace(id, line.substr(tab + 1)).second)
            out.problems.push_back(where + "id " + std::to_string(id) + " listed twice");
    }
    return true;
}
