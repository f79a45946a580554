#pragma once
// Reader of the pool slot list (assets/pool/strings.txt), shared by the build tools that
// need a slot's text: the pool generator and the layout builder.
//
// Format: one slot a line, "<slot><TAB><text>". Blank lines and lines starting with "#"
// are skipped; a CR at the end of a line is dropped. Slots are 0..3799, each at most once;
// texts are 1..63 characters of [a-z0-9_./] and no two slots share a text. Texts ending
// in ".csb" name layout files; a text ending in "_" is a prefix to which code appends a number.
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace poolslots {

inline constexpr int kSlotCount = 3800;
inline constexpr int kMaxTextLength = 63;

inline bool validText(const std::string& text) {
    if (text.empty() || static_cast<int>(text.size()) > kMaxTextLength) return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '/')) return false;
    return true;
}

// Fills slots from the file; on failure error names the line and the reason.
inline bool readSlotFile(const std::string& path, std::map<int, std::string>& slots, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    std::set<std::string> texts;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        const auto where = path + ":" + std::to_string(lineNo) + ": ";
        if (tab == std::string::npos || tab == 0) {
            error = where + "expected <slot><TAB><text>";
            return false;
        }
        const std::string number = line.substr(0, tab);
        const std::string text = line.substr(tab + 1);
        if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 4) {
            error = where + "bad slot number";
            return false;
        }
        const int slot = std::stoi(number);
        if (slot >= kSlotCount) {
            error = where + "slot beyond " + std::to_string(kSlotCount - 1);
            return false;
        }
        if (!validText(text)) {
            error = where + "text must be 1 to 63 characters of a-z 0-9 _ . /";
            return false;
        }
        if (slots.count(slot)) {
            error = where + "slot " + number + " listed twice";
            return false;
        }
        if (!texts.insert(text).second) {
            error = where + "text \"" + text + "\" already used";
            return false;
        }
        slots[slot] = text;
    }
    return true;
}

}  // namespace poolslots
