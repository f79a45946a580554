/*
 * Checks how file names are turned into full paths and read, using real files in a temporary
 * directory. The fixture builds an asset root with two subdirectories used as search paths, plus
 * one file beside the root, and points the shared FileUtils at it. Tests then set search paths,
 * look names up and compare path, existence and content. Since FileUtils is a singleton, the
 * engine is reset before and after each test so that paths do not carry over.
 */
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/platform/FileUtils.h"
#include "support/TempDir.h"

using engine::FileUtils;

namespace {

// An asset root with the same name in two search paths, and a file outside the root.
class FileUtilsTest : public ::testing::Test {
protected:
    // The reset has to precede setAssetRoot, because it clears the root along with the search
    // paths.
    void SetUp() override {
        engine::resetEngine();
        tmp.write("assets/first/same.txt", "first");
        tmp.write("assets/second/same.txt", "second");
        tmp.write("assets/second/only_second.txt", "only");
        tmp.write("assets/top.txt", "top");
        tmp.write("outside.txt", "secret");
        root = tmp.file("assets");
        fu()->setAssetRoot(root);
    }
    void TearDown() override { engine::resetEngine(); }
    FileUtils* fu() { return FileUtils::getInstance(); }

    TempDir tmp;
    std::string root;
};

// The first hit wins, so swapping the two paths changes which same.txt is read. A name absent from
// both, such as top.txt, is looked up in the root last. An empty name finds nothing.
TEST_F(FileUtilsTest, SearchPathsAreTriedInTheOrderAddedThenTheRoot) {
    struct Case {
        std::vector<std::string> paths;
        const char* name;
        const char* expected;  // content, or nullptr when not found
    };
    const Case cases[] = {
        {{"first", "second"}, "same.txt", "first"},
        {{"second", "first"}, "same.txt", "second"},
        {{"first/", "second"}, "same.txt", "first"},
        {{"first", "second"}, "only_second.txt", "only"},
        {{"first", "second"}, "top.txt", "top"},
        {{}, "second/same.txt", "second"},
        {{"first", "second"}, "missing.txt", nullptr},
        {{"first"}, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The instance is shared by all cases, and addSearchPath appends, so paths of the case
        // before would otherwise be tried first.
        fu()->setSearchPaths({});
        for (const auto& p : c.paths) fu()->addSearchPath(p);
        std::string full = fu()->fullPathForFilename(c.name);
        EXPECT_EQ(fu()->isFileExist(c.name), c.expected != nullptr);
        // A file that is not found reads as an empty string, so nullptr is turned into one;
        // building a std::string from nullptr is not allowed.
        EXPECT_EQ(fu()->getStringFromFile(c.name), c.expected ? c.expected : "");
        if (c.expected) {
            EXPECT_EQ(full[0], '/');
            EXPECT_EQ(TempDir::read(full), c.expected);
        } else {
            EXPECT_EQ(full, "");
        }
    }
}

// Plain names take a short way; the others (and the same names after a change of paths) are
// worked out in full. Both give the one normal path.
TEST_F(FileUtilsTest, EverySpellingOfANameFindsTheSameNormalPath) {
    const std::string first = tmp.file("assets/first/same.txt");
    const std::string top = tmp.file("assets/top.txt");
    // Results must be normal paths, not just ones that open the same file. With search path first,
    // the name first/same.txt misses at first/first/same.txt and is then found from the root. A
    // directory, or a file name with a trailing slash, is not found.
    struct Case {
        const char* name;
        std::string expected;
    } cases[] = {
        {"same.txt", first},        {"./same.txt", first},         {"top.txt", top},
        {"first/same.txt", first},  {"first//same.txt", first},    {"first/./same.txt", first},
        {"second/../top.txt", top}, {"first/../first/same.txt", first},
        {"first", ""},              {"../outside.txt", ""},        {"same.txt/", ""},
    };
    for (const char* searchPath : {"first", "first/", "./first", "second/../first"}) {
        fu()->setSearchPaths({searchPath});
        for (const Case& c : cases) EXPECT_EQ(fu()->fullPathForFilename(c.name), c.expected) << searchPath << " " << c.name;
    }
    // A search path that climbs out of the root finds nothing there.
    fu()->setSearchPaths({".."});
    EXPECT_EQ(fu()->fullPathForFilename("outside.txt"), "");
    EXPECT_EQ(fu()->fullPathForFilename("top.txt"), top);
    // A miss is not kept: a file written later is found.
    EXPECT_EQ(fu()->fullPathForFilename("late.txt"), "");
    // Written after the lookup above has missed, under the same name and with unchanged search
    // paths, so a remembered miss would show in the next line.
    const std::string late = tmp.write("assets/late.txt", "late");
    EXPECT_EQ(fu()->fullPathForFilename("late.txt"), late);
}

TEST_F(FileUtilsTest, AbsentFileReadsAsEmpty) {
    EXPECT_TRUE(fu()->getDataFromFile("nope/none.bin").empty());
    EXPECT_EQ(fu()->getStringFromFile("nope/none.bin"), "");
    EXPECT_EQ(fu()->getStringFromFile("first"), "");  // a directory is no file
}

// The explicit length is needed, as the literal contains zero bytes and would otherwise end at the
// first. The line-end bytes must also come back unchanged, so reading may not translate text.
TEST_F(FileUtilsTest, BinaryDataIsReadWhole) {
    const std::string bytes("\x00\x01\xff\r\n\x00z", 7);
    tmp.write("assets/bin.data", bytes);
    auto data = fu()->getDataFromFile("bin.data");
    EXPECT_EQ(std::string(data.begin(), data.end()), bytes);
    EXPECT_EQ(fu()->getStringFromFile("bin.data"), bytes);
}

// What counts is where the normalized path ends, not whether the name contains dots. From first,
// ../second/only_second.txt resolves to second/only_second.txt inside the root and is found, while
// ../outside.txt tried from the root leads out and is refused although the file exists.
TEST_F(FileUtilsTest, DotDotNamesCannotLeaveTheAssetRoot) {
    fu()->setSearchPaths({"first", "second"});
    struct Case {
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {"../outside.txt", nullptr},
        {"../../outside.txt", nullptr},
        {"second/../../outside.txt", nullptr},
        {"../assets/../outside.txt", nullptr},
        {"../second/only_second.txt", "only"},  // climbs out of a search path but stays in the root
        {"second/../top.txt", "top"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(fu()->getStringFromFile(c.name), c.expected ? c.expected : "");
        EXPECT_EQ(fu()->isFileExist(c.name), c.expected != nullptr);
    }
    fu()->setSearchPaths({"../"});  // a search path may not lead out either
    EXPECT_EQ(fu()->getStringFromFile("outside.txt"), "");
}

// An absolute name skips the search paths and is not held to the asset root, but the file must
// exist: a missing one gives an empty path.
TEST_F(FileUtilsTest, AbsoluteNamesPassThrough) {
    const std::string outside = tmp.file("outside.txt");
    EXPECT_EQ(fu()->fullPathForFilename(outside), outside);
    EXPECT_EQ(fu()->getStringFromFile(outside), "secret");
    EXPECT_EQ(fu()->fullPathForFilename(tmp.file("nothing.txt")), "");
}

// The write takes a full path and the read a plain name found through the root. Missing
// directories are not created; the write returns false instead.
TEST_F(FileUtilsTest, WrittenStringReadsBack) {
    const std::string path = tmp.file("assets/written.txt");
    ASSERT_TRUE(fu()->writeStringToFile("hello\nworld", path));
    EXPECT_EQ(fu()->getStringFromFile("written.txt"), "hello\nworld");
    EXPECT_FALSE(fu()->writeStringToFile("x", tmp.file("no/such/dir/f.txt")));
}

TEST_F(FileUtilsTest, EngineResetForgetsSearchPaths) {
    fu()->addSearchPath("first");
    engine::resetEngine();
    EXPECT_TRUE(fu()->getSearchPaths().empty());
    EXPECT_EQ(fu()->getAssetRoot(), "");
}

}  // namespace
