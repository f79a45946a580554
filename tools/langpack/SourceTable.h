#pragma once
#include <map>
#include <string>
#include <vector>

// One language's source of a table: lines "<id><TAB><text>"; blank lines and lines starting
// with "#" are skipped, a CR before the LF is dropped.
struct SourceTable {
    std::map<int, std::string> rows;
    // "<file>:<line>: <what>" for every line that was not taken.
    std::vector<std::string> problems;
};

// False when the file cannot be read. A line with a bad id, a second row of an id, or a text
// that would break the packed file (a TAB, a zero byte, invalid UTF-8) is left out and
// reported in `problems`.
bool readSourceTable(const std::string& path, SourceTable& out);
