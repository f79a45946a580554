#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Types.h"

namespace engine {

// A property-list value: string, number, boolean, array or dictionary. Numbers keep
// their text so integers and reals read alike.
struct PlistValue {
    enum class Type { String, Integer, Real, Bool, Array, Dict, Date, Data };
    Type type = Type::String;
    std::string text;
    bool boolean = false;
    std::vector<PlistValue> array;
    std::map<std::string, PlistValue> dict;

    const PlistValue* find(const std::string& key) const;
    std::string getString(const std::string& key, const std::string& def = "") const;
    float getFloat(const std::string& key, float def = 0) const;
    // The number cut to a whole one; `def` when it is missing or no int can hold it.
    int getInt(const std::string& key, int def = 0) const;
    bool getBool(const std::string& key, bool def = false) const;
    float asFloat(float def = 0) const;
    bool asBool() const;
};

// Parses an XML property list; false when the text is not one. Safe on any thread once
// initPlistParser() has run.
bool parsePlist(const std::string& xml, PlistValue& out);
void initPlistParser();

// The "{x,y}" and "{{x,y},{w,h}}" forms of sheet files; malformed text gives zeros.
Vec2 parsePlistPoint(const std::string& s);
Size parsePlistSize(const std::string& s);
Rect parsePlistRect(const std::string& s);

}  // namespace engine
