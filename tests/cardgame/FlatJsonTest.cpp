/*
 * Reads the same texts with FlatJson and with cJSON and takes cJSON's verdict as the reference.
 * Both must accept or refuse a text together, and an accepted text is then compared node by node,
 * walking FlatJson's first and next beside cJSON's child and next pointers. A last test covers
 * what the walk does not reach: lookup by key, element counts and reuse of one document.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cardgame/FlatJson.h"

using peaks::cardgame::FlatJson;

namespace {

using Type = FlatJson::Type;

// Whatever matches no earlier check becomes Null, so a cJSON node of an unexpected kind fails the
// comparison unless FlatJson also holds a null there.
Type typeOf(const cJSON* c) {
    if (cJSON_IsObject(c)) return Type::Object;
    if (cJSON_IsArray(c)) return Type::Array;
    if (cJSON_IsNumber(c)) return Type::Number;
    if (cJSON_IsString(c)) return Type::String;
    if (cJSON_IsTrue(c)) return Type::True;
    if (cJSON_IsFalse(c)) return Type::False;
    return Type::Null;
}

// The same tree, keys, numbers and integers as cJSON reads from the same text.
void expectSame(const FlatJson& doc, const FlatJson::Value* v, const cJSON* c, const std::string& where) {
    // A fatal assert leaves only this call. Sibling values are still compared, and one run can
    // report several differences.
    ASSERT_EQ(static_cast<int>(v->type), static_cast<int>(typeOf(c))) << where;
    if (v->type == Type::Number) {
        EXPECT_EQ(v->integer, c->valueint) << where;
        EXPECT_DOUBLE_EQ(v->number, c->valuedouble) << where;
    }
    if (v->type != Type::Object && v->type != Type::Array) return;
    const cJSON* child = c->child;
    const FlatJson::Value* mine = doc.first(v);
    // Runs until both lists end, so an extra child on either side is caught. The assert also
    // guards the step, which reads through both pointers.
    for (int i = 0; child || mine; ++i, child = child->next, mine = doc.next(mine)) {
        ASSERT_TRUE(child && mine) << where << " differs in length at " << i;
        if (v->type == Type::Object) {
            EXPECT_EQ(std::string(mine->key), child->string) << where;
        }
        expectSame(doc, mine, child, where + "/" + std::to_string(i));
    }
}

// Depth counts the arrays: 2 gives [[]]. The tests use 999, 1000 and 1001 to straddle cJSON's
// default nesting limit of 1000.
std::string nested(int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); }

}  // namespace

TEST(FlatJson, ReadsWhatCJsonReadsAndRefusesWhatItRefuses) {
    const std::string texts[] = {
        R"({"a":1,"b":[1,2,{"c":-3}],"a":2,"d":{},"e":[]})",
        R"([0, -0, 3.7, -3.7, 2147483647, 2147483648, -2147483648, -2147483649, 12345678901234567890])",
        R"([1e3, 2.5E-2, 1e400, -1e400, 1e-400, 0.0001])",
        R"({"s":"quote \" slash \\ \u00e9 tab \t","t":true,"f":false,"n":null})",
        "\xEF\xBB\xBF {\"bom\": 1}",
        " \n\t[1] trailing text is ignored",
        nested(999),
        nested(1000),
        nested(1001),
        "{", "[1,]", "{\"a\" 1}", "{\"a\":}", "tru", "\"open", "[\"\\x\"]", "", "   ", "[-]", "{1:2}",
    };
    for (const std::string& text : texts) {
        std::unique_ptr<cJSON, void (*)(cJSON*)> c(cJSON_ParseWithLength(text.data(), text.size()), cJSON_Delete);
        FlatJson doc;
        const bool ok = doc.parse(text);
        const std::string shown = text.substr(0, 60);
        ASSERT_EQ(ok, c != nullptr) << shown;
        if (ok) {
            expectSame(doc, doc.root(), c.get(), shown);
        } else {
            // A refused text must leave no half-built tree behind.
            EXPECT_EQ(doc.root(), nullptr) << shown;
        }
    }
}

TEST(FlatJson, FindsTheFirstMemberOfAKeyAndCountsElements) {
    FlatJson doc;
    ASSERT_TRUE(doc.parse(R"({"k":1,"list":[4,5,6],"k":2})"));
    const FlatJson::Value* root = doc.root();
    ASSERT_NE(doc.member(root, "k"), nullptr);
    EXPECT_EQ(doc.member(root, "k")->integer, 1);
    EXPECT_EQ(doc.size(doc.member(root, "list")), 3u);
    EXPECT_EQ(doc.member(root, "missing"), nullptr);
    EXPECT_EQ(doc.member(doc.member(root, "list"), "k"), nullptr);  // not an object
    // A second read reuses the document and forgets the first.
    ASSERT_TRUE(doc.parse("[7]"));
    EXPECT_EQ(doc.member(doc.root(), "k"), nullptr);
    EXPECT_EQ(doc.first(doc.root())->integer, 7);
}
