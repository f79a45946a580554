#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace peaks::cardgame {

// A JSON text read into one flat list of values. The list is kept from one read to the next, so
// reading another level file allocates nothing once it has grown to the largest; strings and
// keys are views into the text, which must outlive the document. Numbers read as cJSON reads
// them (the integer saturates at the int range), so the level files mean what they always meant.
class FlatJson {
public:
    enum class Type : uint8_t { Null, False, True, Number, String, Array, Object };
    static constexpr uint32_t kNone = UINT32_MAX;

    struct Value {
        Type type = Type::Null;
        uint32_t first = kNone;  // first element or member
        uint32_t next = kNone;   // next element or member of the parent
        std::string_view key;    // as written between the quotes, escapes kept
        std::string_view text;   // a string's characters, escapes kept
        double number = 0;
        int integer = 0;
    };

    // False on text that is not JSON or nests deeper than 1000; the document is then empty.
    // What follows the first value is ignored.
    bool parse(std::string_view text);

    const Value* root() const { return values_.empty() ? nullptr : &values_[0]; }
    const Value* at(uint32_t index) const { return index == kNone ? nullptr : &values_[index]; }
    const Value* first(const Value* v) const { return v ? at(v->first) : nullptr; }
    const Value* next(const Value* v) const { return v ? at(v->next) : nullptr; }
    // The first member of that key; null when v is no object or has none.
    const Value* member(const Value* v, std::string_view key) const;
    size_t size(const Value* v) const;

    static bool isNumber(const Value* v) { return v && v->type == Type::Number; }
    static bool isArray(const Value* v) { return v && v->type == Type::Array; }
    static bool isObject(const Value* v) { return v && v->type == Type::Object; }

private:
    uint32_t parseValue(int depth);
    bool parseString(std::string_view& out);
    bool parseNumber(Value& v);
    bool parseContainer(uint32_t self, bool object, int depth);
    void skipSpace();

    std::vector<Value> values_;
    const char* at_ = nullptr;
    const char* end_ = nullptr;
};

}  // namespace peaks::cardgame
