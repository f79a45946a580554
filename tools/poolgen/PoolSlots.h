#pragma once
// Reader of the pool slot list (assets/pool/strings.txt), shared by the build tools that
// need a slot's text: the pool generator, the layout builder and the name generator.
//
// Format: one slot a line, "<slot><TAB><text>" or "<slot><TAB><text><TAB><alias>". Blank lines
// and lines starting with "#" are skipped; a CR at the end of a line is dropped. Slots are
// 0..3799, each at most once; texts are 1..63 characters of [a-z0-9_./] and no two slots share
// a text. Texts ending in ".csb" name layout files; a text ending in "_" is a prefix to which
// code appends a number. The alias is the slot's name in code when its text says nothing of
// its role; otherwise code names the slot by its text made an identifier. Those names must
// be unique, so an alias is a C++ identifier that no other slot's name equals.
#include <fstream>
#include <istream>
#include <map>
#include <set>
#include <string>

#include "tools/namegen/Identifier.h"

namespace poolslots {

inline constexpr int kSlotCount = 3800;
inline constexpr int kMaxTextLength = 63;

struct Slot {
    std::string text;
    std::string alias;  // empty when the slot has none
};

// The slot's name in code.
inline std::string codeName(const Slot& slot) {
    return slot.alias.empty() ? names::toIdentifier(slot.text) : slot.alias;
}

inline bool validText(const std::string& text) {
    if (text.empty() || static_cast<int>(text.size()) > kMaxTextLength) return false;
    for (char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.' || c == '/')) return false;
    return true;
}

// Fills slots from the stream; on failure error names the line and the reason.
inline bool readSlots(std::istream& in, const std::string& source, std::map<int, Slot>& slots, std::string& error) {
    std::set<std::string> texts;
    std::map<int, int> lineOf;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const auto tab = line.find('\t');
        const auto where = source + ":" + std::to_string(lineNo) + ": ";
        if (tab == std::string::npos || tab == 0) {
            error = where + "expected <slot><TAB><text>";
            return false;
        }
        const std::string number = line.substr(0, tab);
        std::string text = line.substr(tab + 1);
        std::string alias;
        if (const auto second = text.find('\t'); second != std::string::npos) {
            alias = text.substr(second + 1);
            text.resize(second);
            if (!names::isIdentifier(alias)) {
                error = where + "alias \"" + alias + "\" is not a C++ identifier";
                return false;
            }
        }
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
        slots[slot] = Slot{text, alias};
        lineOf[slot] = lineNo;
    }
    std::map<std::string, int> owner;
    for (const auto& [slot, s] : slots) {
        const auto [it, fresh] = owner.emplace(codeName(s), slot);
        if (!fresh) {
            error = source + ":" + std::to_string(lineOf[slot]) + ": name \"" + it->first + "\" of slot " +
                    std::to_string(slot) + " is already the name of slot " + std::to_string(it->second);
            return false;
        }
    }
    return true;
}

inline bool readSlotFile(const std::string& path, std::map<int, Slot>& slots, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    return readSlots(in, path, slots, error);
}

// The texts alone, for the tools that do not name slots in code.
inline bool readSlotFile(const std::string& path, std::map<int, std::string>& texts, std::string& error) {
    std::map<int, Slot> slots;
    if (!readSlotFile(path, slots, error)) return false;
    for (const auto& [slot, s] : slots) texts[slot] = s.text;
    return true;
}

}  // namespace poolslots
