/*
 * Reads JSON text in one recursive pass into a single list of values, tied together by indices
 * instead of nested allocations. A container holds the index of its first child, and each child
 * that of its next sibling; lookups walk this chain. A cursor, shared by the parse methods, moves
 * forward only, and the first failure travels up through the return values until the list is
 * emptied.
 */
#include "cardgame/FlatJson.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace peaks::cardgame {

namespace {

// Reading recurses once per level, so this bounds the call stack: 1000 nested containers are read,
// one more is refused.
constexpr int kNestingLimit = 1000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Clamps before the cast, because converting an out-of-range double to int is undefined. 3e9 gives
// INT_MAX, 2.9 gives 2 and -2.9 gives -2.
int saturated(double d) {
    if (d >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (d <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(d);
}

}  // namespace

// Drops the values of an earlier parse, then reads one value after an optional byte order mark.
// Empty or blank text returns false.
bool FlatJson::parse(std::string_view text) {
    values_.clear();
    at_ = text.data();
    end_ = text.data() + text.size();
    if (text.size() >= 3 && std::memcmp(at_, "\xEF\xBB\xBF", 3) == 0) at_ += 3;
    if (parseValue(0) == kNone) {
        values_.clear();
        return false;
    }
    return true;
}

// The unsigned cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, from passing as
// space.
void FlatJson::skipSpace() {
    while (at_ < end_ && static_cast<unsigned char>(*at_) <= ' ') ++at_;
}

uint32_t FlatJson::parseValue(int depth) {
    skipSpace();
    if (at_ >= end_) return kNone;
    const auto self = static_cast<uint32_t>(values_.size());
    // The slot is taken before any child is read, so the root is value 0 and a parent precedes its
    // children.
    values_.emplace_back();
    const char c = *at_;
    auto literal = [&](std::string_view word, Type type) {
        if (static_cast<size_t>(end_ - at_) < word.size() || std::memcmp(at_, word.data(), word.size()) != 0) return false;
        at_ += word.size();
        values_[self].type = type;
        return true;
    };
    bool ok = false;
    if (c == '{' || c == '[') {
        ok = depth < kNestingLimit && parseContainer(self, c == '{', depth + 1);
    } else if (c == '"') {
        std::string_view s;
        ok = parseString(s);
        values_[self].type = Type::String;
        values_[self].text = s;
    } else if (c == '-' || isDigit(c)) {
        // Passing a reference into the list works here because parseNumber adds no values.
        ok = parseNumber(values_[self]);
    } else {
        ok = literal("true", Type::True) || literal("false", Type::False) || literal("null", Type::Null);
    }
    return ok ? self : kNone;
}

// Starts on the opening bracket and ends past the closing one. For {"a":[1],"b":2} the list is
// object 0, array 1, number 2, number 3: value 0 has first 1, value 1 has first 2 and next 3.
bool FlatJson::parseContainer(uint32_t self, bool object, int depth) {
    values_[self].type = object ? Type::Object : Type::Array;
    const char close = object ? '}' : ']';
    ++at_;
    skipSpace();
    if (at_ < end_ && *at_ == close) {
        ++at_;
        return true;
    }
    uint32_t last = kNone;
    for (;;) {
        std::string_view key;
        if (object) {
            skipSpace();
            if (at_ >= end_ || *at_ != '"' || !parseString(key)) return false;
            skipSpace();
            if (at_ >= end_ || *at_ != ':') return false;
            ++at_;
        }
        const uint32_t child = parseValue(depth);
        if (child == kNone) return false;
        values_[child].key = key;
        // Indices, not pointers: the list may grow while the children are read.
        if (last == kNone)
            values_[self].first = child;
        else
            values_[last].next = child;
        last = child;
        skipSpace();
        if (at_ >= end_) return false;
        // A comma must be followed by another member or element, so [1,] fails in the next
        // parseValue.
        if (*at_ == ',') {
            ++at_;
            continue;
        }
        if (*at_ != close) return false;
        ++at_;
        return true;
    }
}

// Gives a view of the input between the quotes, with escapes checked but not decoded: \n stays two
// characters.
bool FlatJson::parseString(std::string_view& out) {
    const char* start = ++at_;
    while (at_ < end_ && *at_ != '"') {
        if (*at_ == '\\') {
            if (end_ - at_ < 2) return false;
            if (at_[1] == 'u') {
                if (end_ - at_ < 6) return false;
                for (int i = 2; i < 6; ++i)
                    if (!isHex(at_[i])) return false;
                at_ += 6;
                continue;
            }
            // strchr also finds the terminating zero of its list, hence the separate test for a
            // zero byte.
            if (!std::strchr("\"\\/bfnrt", at_[1]) || at_[1] == '\0') return false;
            at_ += 2;
            continue;
        }
        ++at_;
    }
    if (at_ >= end_) return false;
    out = std::string_view(start, static_cast<size_t>(at_ - start));
    ++at_;
    return true;
}

bool FlatJson::parseNumber(Value& v) {
    const char* start = at_;
    const char* p = at_;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    if (p >= end_ || !isDigit(*p)) return false;
    // Small whole numbers, nearly every number of a level, without the general conversion.
    long long whole = 0;
    int digits = 0;
    // A leading zero ends the whole part, so [012] fails at the 1, where a comma or bracket is
    // due.
    if (*p == '0') {
        ++p;
    } else {
        while (p < end_ && isDigit(*p)) {
            // Eighteen digits fit in a long long. Further ones are only counted, which sends the
            // number to from_chars below.
            if (digits < 18) whole = whole * 10 + (*p - '0');
            ++digits;
            ++p;
        }
    }
    bool plain = digits <= 18;
    if (p < end_ && *p == '.') {
        plain = false;
        ++p;
        if (p >= end_ || !isDigit(*p)) return false;
        while (p < end_ && isDigit(*p)) ++p;
    }
    if (p < end_ && (*p == 'e' || *p == 'E')) {
        plain = false;
        ++p;
        if (p < end_ && (*p == '+' || *p == '-')) ++p;
        if (p >= end_ || !isDigit(*p)) return false;
        while (p < end_ && isDigit(*p)) ++p;
    }
    v.type = Type::Number;
    if (plain) {
        v.number = static_cast<double>(negative ? -whole : whole);
    } else {
        double d = 0;
        const auto [ptr, ec] = std::from_chars(start, p, d);
        if (ptr != p) return false;
        // Out of the double range reads as strtod reads it: too small is 0, too large the
        // largest of its sign.
        if (ec == std::errc::result_out_of_range) {
            const char* e = start;
            while (e < p && *e != 'e' && *e != 'E') ++e;
            const bool tiny = e + 1 < p && e[1] == '-';
            d = tiny ? 0.0 : (negative ? -HUGE_VAL : HUGE_VAL);
        }
        v.number = d;
    }
    // Infinities are clamped too: -1e400 has INT_MIN as its integer.
    v.integer = saturated(v.number);
    at_ = p;
    return true;
}

// Scans the members in file order, so the first of duplicate keys wins. Keys compare as they are
// spelled in the text, escapes included.
const FlatJson::Value* FlatJson::member(const Value* v, std::string_view key) const {
    if (!isObject(v)) return nullptr;
    for (const Value* m = first(v); m; m = next(m))
        if (m->key == key) return m;
    return nullptr;
}

// Walks the whole chain on each call, so a loop over the elements is cheaper with first and next.
size_t FlatJson::size(const Value* v) const {
    size_t n = 0;
    for (const Value* e = first(v); e; e = next(e)) ++n;
    return n;
}

}  // namespace peaks::cardgame
