#pragma once
// C++ identifiers made from name texts, shared by the name generator and the pool slot reader.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace names {

inline bool isKeyword(std::string_view word) {
    static constexpr std::array<std::string_view, 97> kKeywords = {
        "alignas", "alignof", "and", "and_eq", "asm", "atomic_cancel", "atomic_commit", "atomic_noexcept", "auto",
        "bitand", "bitor", "bool", "break", "case", "catch", "char", "char8_t", "char16_t", "char32_t", "class",
        "compl", "concept", "const", "consteval", "constexpr", "constinit", "const_cast", "continue", "co_await",
        "co_return", "co_yield", "decltype", "default", "delete", "do", "double", "dynamic_cast", "else", "enum",
        "explicit", "export", "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long",
        "mutable", "namespace", "new", "noexcept", "not", "not_eq", "nullptr", "operator", "or", "or_eq",
        "private", "protected", "public", "reflexpr", "register", "reinterpret_cast", "requires", "return",
        "short", "signed", "sizeof", "static", "static_assert", "static_cast", "struct", "switch", "synchronized",
        "template", "this", "thread_local", "throw", "true", "try", "typedef", "typeid", "typename", "union",
        "unsigned", "using", "virtual", "void", "volatile", "wchar_t", "while", "xor", "xor_eq"};
    return std::find(kKeywords.begin(), kKeywords.end(), word) != kKeywords.end();
}

inline bool isIdentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// A name usable as written: identifier characters, no leading digit, not a keyword.
inline bool isIdentifier(std::string_view word) {
    if (word.empty() || (word[0] >= '0' && word[0] <= '9') || isKeyword(word)) return false;
    return std::all_of(word.begin(), word.end(), isIdentChar);
}

// Other characters become "_", a leading digit gets "n_" in front and a keyword gets a trailing "_".
inline std::string toIdentifier(std::string_view text) {
    std::string id;
    for (char c : text) id += isIdentChar(c) ? c : '_';
    if (id.empty() || (id[0] >= '0' && id[0] <= '9')) id = "n_" + id;
    if (isKeyword(id)) id += '_';
    return id;
}

}  // namespace names
