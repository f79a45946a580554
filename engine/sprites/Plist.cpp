/*
 * Reads XML property lists into a tree of PlistValue and turns the coordinate texts of sheet files
 * into points, sizes and rectangles. parsePlist lets libxml build a document, walks it recursively
 * with parseValue and frees it before returning, so the result holds its own copies of the text.
 * Numbers stay text until a getter converts them, and the caller's default stands in for a missing
 * or unreadable one.
 */
#include "engine/sprites/Plist.h"

#include <libxml/parser.h>
#include <libxml/tree.h>

#include <cstdlib>
#include <cstring>

namespace engine {

namespace {

std::string textOf(xmlNode* n) {
    xmlChar* c = xmlNodeGetContent(n);
    std::string s = c ? reinterpret_cast<const char*>(c) : "";
    // xmlNodeGetContent returns a new string that the caller must give back through xmlFree.
    if (c) xmlFree(c);
    return s;
}

bool is(xmlNode* n, const char* name) { return std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0; }

// Passes over the whitespace and comments between elements. An element is returned as it is, so
// callers hand in n->next to move on.
xmlNode* nextElement(xmlNode* n) {
    while (n && n->type != XML_ELEMENT_NODE) n = n->next;
    return n;
}

bool parseValue(xmlNode* n, PlistValue& v, int depth) {
    // The top value has depth 0, so 65 nested levels are read; anything deeper fails the whole
    // parse instead of using up the stack.
    if (depth > 64) return false;
    using T = PlistValue::Type;
    if (is(n, "string")) {
        v.type = T::String;
        v.text = textOf(n);
    } else if (is(n, "integer")) {
        v.type = T::Integer;
        v.text = textOf(n);
    } else if (is(n, "real")) {
        v.type = T::Real;
        v.text = textOf(n);
    } else if (is(n, "true") || is(n, "false")) {
        v.type = T::Bool;
        v.boolean = is(n, "true");
    } else if (is(n, "date")) {
        v.type = T::Date;
        v.text = textOf(n);
    } else if (is(n, "data")) {
        v.type = T::Data;
        v.text = textOf(n);
    } else if (is(n, "array")) {
        v.type = T::Array;
        for (xmlNode* c = nextElement(n->children); c; c = nextElement(c->next)) {
            PlistValue item;
            if (!parseValue(c, item, depth + 1)) return false;
            v.array.push_back(std::move(item));
        }
    } else if (is(n, "dict")) {
        v.type = T::Dict;
        // Children come in pairs, a key and then its value. Setting k to the value at the end
        // makes the loop's own step land on the next key; a key without a value fails the parse.
        for (xmlNode* k = nextElement(n->children); k; k = nextElement(k->next)) {
            if (!is(k, "key")) return false;
            xmlNode* val = nextElement(k->next);
            if (!val) return false;
            PlistValue item;
            if (!parseValue(val, item, depth + 1)) return false;
            // When a key is repeated, the last value wins.
            v.dict[textOf(k)] = std::move(item);
            k = val;
        }
    } else {
        return false;
    }
    return true;
}

// Numbers of a "{a,b}" or "{{a,b},{c,d}}" text, in order.
std::vector<float> numbers(const std::string& s) {
    // Everything that cannot start a number is a separator, so "{{2,3},{10,-4}}" gives 2, 3, 10,
    // -4.
    std::vector<float> out;
    const char* p = s.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float f = std::strtof(p, &end);
            // A lone sign or dot converts to nothing; stepping over it keeps the loop from
            // standing still.
            if (end == p) {
                ++p;
                continue;
            }
            out.push_back(f);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

}  // namespace

const PlistValue* PlistValue::find(const std::string& key) const {
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
}

std::string PlistValue::getString(const std::string& key, const std::string& def) const {
    const PlistValue* v = find(key);
    // A true or false element has no text, so asking for it as a string gives an empty one and not
    // `def`.
    return v && v->type != Type::Array && v->type != Type::Dict ? v->text : def;
}

float PlistValue::getFloat(const std::string& key, float def) const {
    const PlistValue* v = find(key);
    return v ? v->asFloat(def) : def;
}

int PlistValue::getInt(const std::string& key, int def) const {
    const float f = getFloat(key, static_cast<float>(def));
    // Converting a float that no int holds (damaged files: 1e30, inf, nan) is undefined.
    if (!(f > -2147483648.0f && f < 2147483648.0f)) return def;
    // The cut is toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(f);
}

bool PlistValue::getBool(const std::string& key, bool def) const {
    const PlistValue* v = find(key);
    return v ? v->asBool() : def;
}

float PlistValue::asFloat(float def) const {
    if (type == Type::Bool) return boolean ? 1.0f : 0.0f;
    char* end = nullptr;
    float f = std::strtof(text.c_str(), &end);
    // Leading digits are enough: "12px" reads as 12, and `def` is used only when no number starts
    // the text.
    return end == text.c_str() ? def : f;
}

bool PlistValue::asBool() const {
    if (type == Type::Bool) return boolean;
    // The words are matched with their case, so "yes" is false, while "1" or "0.5" is true as a
    // nonzero number.
    return text == "true" || text == "YES" || asFloat(0) != 0;
}

// The XML library sets itself up on its first parse, which must not race another thread's.
void initPlistParser() { xmlInitParser(); }

bool parsePlist(const std::string& xml, PlistValue& out) {
    if (xml.empty()) return false;
    // The flags keep libxml from fetching anything over the network and from printing its parse
    // messages.
    xmlDoc* doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "plist.xml", nullptr,
                                XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return false;
    bool ok = false;
    xmlNode* root = xmlDocGetRootElement(doc);
    if (root && is(root, "plist")) {
        xmlNode* top = nextElement(root->children);
        // Clears what an earlier parse left in `out`. If parseValue then fails, `out` may hold a
        // partly filled tree, so use it only when the result is true.
        out = PlistValue();
        ok = top && parseValue(top, out, 0);
    }
    xmlFreeDoc(doc);
    return ok;
}

Vec2 parsePlistPoint(const std::string& s) {
    auto n = numbers(s);
    // The count must match exactly: "{1,2,3}" gives the zero point, not its first two numbers.
    return n.size() == 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size parsePlistSize(const std::string& s) {
    auto n = numbers(s);
    return n.size() == 2 ? Size(n[0], n[1]) : Size();
}

Rect parsePlistRect(const std::string& s) {
    auto n = numbers(s);
    return n.size() == 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

}  // namespace engine
