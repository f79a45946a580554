/*
 * Reads a table source line by line into a map from id to text. Each line that is neither blank
 * nor a comment is split at its first TAB and goes through lineProblem before its id is converted.
 * A refused line adds a message and reading goes on, so one call gathers all problems.
 */
#include "tools/langpack/SourceTable.h"

#include <fstream>
#include <vector>

#include "core/Utf8.h"

namespace {

// Why a line cannot be a row; empty when it can.
std::string lineProblem(const std::string& line, size_t tab) {
    const std::string id = line.substr(0, tab);
    // At most five digits, so the later std::stoi cannot overflow. Without a TAB, substr(0, tab)
    // is the whole line, and this test must return before tab + 1 is used.
    if (tab == std::string::npos || id.empty() || id.size() > 5 || id.find_first_not_of("0123456789") != std::string::npos)
        return "expected <id><TAB><text>";
    const std::string text = line.substr(tab + 1);
    // A TAB would start the next language's cell in the packed file.
    if (text.find('\t') != std::string::npos) return "TAB inside the text";
    if (text.find('\0') != std::string::npos) return "zero byte in text";
    if (std::vector<char32_t> codePoints; !peaks::decodeUtf8(text, codePoints)) return "text is not valid UTF-8";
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
        // emplace does not replace an existing row, so the first text of a repeated id is kept.
        if (!out.rows.emplace(id, line.substr(tab + 1)).second)
            out.problems.push_back(where + "id " + std::to_string(id) + " listed twice");
    }
    // True means only that the file was opened; the caller must look at problems as well.
    return true;
}
