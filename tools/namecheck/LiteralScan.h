#pragma once
// Finds names written as literals in game code where a generated name belongs: a number
// given as a pool slot, a string given to a sound, stored-key or notification call, a name
// type built from a literal, and any sound file path. Comments are skipped; a call may span
// lines.
#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace namecheck {

struct Finding {
    int line;
    std::string what;
};

namespace detail {

enum class Kind { Ident, Number, String, Punct };

struct Token {
    Kind kind;
    std::string text;  // a string token holds its contents
    int line;
};

inline bool identStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
inline bool identChar(char c) { return identStart(c) || (c >= '0' && c <= '9'); }

inline std::vector<Token> tokenize(std::string_view src) {
    std::vector<Token> out;
    int line = 1;
    size_t i = 0;
    const size_t n = src.size();
    auto countLines = [&](size_t from, size_t to) {
        for (size_t k = from; k < to && k < n; ++k)
            if (src[k] == '\n') ++line;
    };
    while (i < n) {
        const char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (src.compare(i, 2, "//") == 0) {
            while (i < n && src[i] != '\n') ++i;
        } else if (src.compare(i, 2, "/*") == 0) {
            const size_t end = src.find("*/", i + 2);
            const size_t stop = end == std::string_view::npos ? n : end + 2;
            countLines(i, stop);
            i = stop;
        } else if (c == 'R' && i + 1 < n && src[i + 1] == '"') {
            // Raw string: R"delim( ... )delim"
            const size_t open = src.find('(', i + 2);
            if (open == std::string_view::npos) break;
            const std::string close = ")" + std::string(src.substr(i + 2, open - i - 2)) + "\"";
            const size_t end = src.find(close, open + 1);
            const size_t textEnd = end == std::string_view::npos ? n : end;
            out.push_back({Kind::String, std::string(src.substr(open + 1, textEnd - open - 1)), line});
            const size_t stop = end == std::string_view::npos ? n : end + close.size();
            countLines(i, stop);
            i = stop;
        } else if (c == '"' || c == '\'') {
            const int startLine = line;
            std::string text;
            ++i;
            while (i < n && src[i] != c && src[i] != '\n') {
                if (src[i] == '\\' && i + 1 < n) text += src[i++];
                text += src[i++];
            }
            ++i;
            out.push_back({c == '"' ? Kind::String : Kind::Number, text, startLine});  // a character is a number
        } else if (c >= '0' && c <= '9') {
            const size_t start = i;
            while (i < n && (identChar(src[i]) || src[i] == '.' || src[i] == '\'')) ++i;
            out.push_back({Kind::Number, std::string(src.substr(start, i - start)), line});
        } else if (identStart(c)) {
            const size_t start = i;
            while (i < n && identChar(src[i])) ++i;
            out.push_back({Kind::Ident, std::string(src.substr(start, i - start)), line});
        } else {
            out.push_back({Kind::Punct, std::string(1, c), line});
            ++i;
        }
    }
    return out;
}

inline bool opens(const Token& t) { return t.kind == Kind::Punct && (t.text == "(" || t.text == "[" || t.text == "{"); }
inline bool closes(const Token& t) {
    return t.kind == Kind::Punct && (t.text == ")" || t.text == "]" || t.text == "}");
}
inline bool isPunct(const Token& t, const char* p) { return t.kind == Kind::Punct && t.text == p; }

// Which arguments of a call name pool slots: -1 for all of them.
struct PoolCall {
    std::string_view name;
    int slotArg;
};
inline constexpr PoolCall kPoolCalls[] = {{"getPoolString", -1}, {"poolChild", -1},  {"child", -1},
                                          {"path", -1},          {"numbered", 1},    {"loadLayout", -1},
                                          {"runTimeline", -1},   {"dressPopup", -1}, {"onButton", 0}};

// Calls that take a sound, a stored key or a notification, and which argument it is.
struct NameCall {
    std::string_view name;
    size_t nameArg;
};
inline constexpr NameCall kNameCalls[] = {
    {"playEffect", 0},        {"getIntValue", 0},      {"setIntValue", 0},      {"addIntValue", 0},
    {"getBoolValue", 0},      {"setBoolValue", 0},     {"getIntegerForKey", 0}, {"setIntegerForKey", 0},
    {"getBoolForKey", 0},     {"setBoolForKey", 0},    {"getFloatForKey", 0},   {"setFloatForKey", 0},
    {"getDoubleForKey", 0},   {"setDoubleForKey", 0},  {"getStringForKey", 0},  {"setStringForKey", 0},
    {"deleteValueForKey", 0}, {"postNotification", 0}, {"addObserver", 1},      {"removeObserver", 1},
    {"postNotice", 0},        {"observeNotice", 1}};

// The name types; built from a literal they would bypass the tables.
inline constexpr std::string_view kNameTypes[] = {"PoolSlot",       "SoundName",  "StoreKey",
                                                  "StoreKeyPrefix", "NoticeName", "StoredKey"};

inline bool isSoundPath(std::string_view s) {
    constexpr std::string_view kDir = "computational/";
    return s.size() > kDir.size() && s.substr(0, kDir.size()) == kDir;
}

template <size_t N>
bool listed(const std::string_view (&names)[N], std::string_view name) {
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// The argument ranges [first, last) of the call whose bracket is at `open`.
inline std::vector<std::pair<size_t, size_t>> arguments(const std::vector<Token>& t, size_t open) {
    std::vector<std::pair<size_t, size_t>> args;
    int depth = 0;
    size_t start = open + 1;
    for (size_t k = open; k < t.size(); ++k) {
        if (opens(t[k]))
            ++depth;
        else if (closes(t[k]))
            --depth;
        if (depth == 1 && isPunct(t[k], ",")) {
            args.emplace_back(start, k);
            start = k + 1;
        }
        if (depth == 0) {
            if (k > start || !args.empty()) args.emplace_back(start, k);
            return args;
        }
    }
    return args;
}

// A number, a negative number, or a brace list holding one: what a slot written as a number looks like.
inline bool numberLiteral(const std::vector<Token>& t, size_t first, size_t last) {
    if (first < last && isPunct(t[first], "{")) {
        for (size_t k = first; k < last; ++k)
            if (t[k].kind == Kind::Number) return true;
        return false;
    }
    if (first < last && isPunct(t[first], "-")) ++first;
    return last == first + 1 && t[first].kind == Kind::Number;
}

// Index of the "(" or "{" after a call name and its template arguments, or 0 when there is none.
inline size_t callOpen(const std::vector<Token>& t, size_t name) {
    size_t k = name + 1;
    if (k < t.size() && isPunct(t[k], "<")) {
        int angle = 0;
        for (; k < t.size(); ++k) {
            if (isPunct(t[k], "<"))
                ++angle;
            else if (isPunct(t[k], ">") && --angle == 0)
                break;
            else if (isPunct(t[k], ";") || isPunct(t[k], "{"))
                return 0;  // a comparison, not a template
        }
        ++k;
    }
    return k < t.size() && (isPunct(t[k], "(") || isPunct(t[k], "{")) ? k : 0;
}

}  // namespace detail

inline std::vector<Finding> scan(std::string_view source) {
    using namespace detail;
    const std::vector<Token> t = tokenize(source);
    std::vector<Finding> found;
    std::set<size_t> reported;  // a literal inside nested calls is reported once
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind == Kind::String && isSoundPath(t[i].text))
            found.push_back({t[i].line, "sound file \"" + t[i].text + "\" as a literal"});
        if (t[i].kind != Kind::Ident) continue;
        const std::string& name = t[i].text;
        // A name type may be followed by the variable it declares: PoolSlot s{3}, PoolSlot s = {3}.
        size_t at = i;
        if (listed(kNameTypes, name) && at + 1 < t.size() && t[at + 1].kind == Kind::Ident) ++at;
        if (at != i && at + 1 < t.size() && isPunct(t[at + 1], "=")) ++at;
        const size_t open = callOpen(t, at);
        if (!open) continue;
        const auto args = arguments(t, open);
        if (listed(kNameTypes, name)) {
            for (const auto& [first, last] : args)
                if ((numberLiteral(t, first, last) || (last == first + 1 && t[first].kind == Kind::String)) &&
                    reported.insert(first).second)
                    found.push_back({t[first].line, name + " built from a literal"});
            continue;
        }
        if (!isPunct(t[open], "(")) continue;
        const auto pool = std::find_if(std::begin(kPoolCalls), std::end(kPoolCalls),
                                       [&](const PoolCall& c) { return c.name == name; });
        if (pool != std::end(kPoolCalls)) {
            for (size_t a = 0; a < args.size(); ++a)
                if ((pool->slotArg < 0 || pool->slotArg == static_cast<int>(a)) &&
                    numberLiteral(t, args[a].first, args[a].second))
                    found.push_back({t[args[a].first].line, name + " with a slot written as a number"});
        } else if (const auto call = std::find_if(std::begin(kNameCalls), std::end(kNameCalls),
                                                  [&](const NameCall& c) { return c.name == name; });
                   call != std::end(kNameCalls) && call->nameArg < args.size()) {
            // The name argument only: a default value or a lambda body passed along may hold text.
            const auto [first, last] = args[call->nameArg];
            for (size_t k = first; k < last; ++k)
                if (t[k].kind == Kind::String && !isSoundPath(t[k].text) && reported.insert(k).second) {
                    found.push_back({t[k].line, name + " with the literal \"" + t[k].text + "\""});
                    break;
                }
        }
    }
    return found;
}

}  // namespace namecheck
