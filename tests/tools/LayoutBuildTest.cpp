/*
 * Runs the layoutbuild tool on JSON layout sources in a temporary folder and checks the built
 * files, the list of outputs and the error text. source() writes the inputs and run() builds them,
 * keeping the messages in errors for the checks that follow. One test follows a good pair of
 * layouts through pool-name resolution; the other feeds in one faulty source at a time, then two
 * sources that clash.
 */
#include <cjson/cJSON.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "support/GameNamespaces.h"

namespace fs = std::filesystem;

namespace {

const std::string kTool = std::string(PEAKS_BINARY_DIR) + "/tools/layoutbuild/layoutbuild";

// A file that cannot be opened gives an empty string, so a missing output shows up as a failed
// comparison or parse.
std::string readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A slot list, a source folder and an output folder under a fresh temporary directory.
class LayoutBuild : public ::testing::Test {
protected:
    void SetUp() override {
        // An array rather than a pointer to a literal, because mkdtemp writes the final name into
        // it.
        char tmpl[] = "/tmp/peaks-layoutbuild-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        fs::create_directories(dir / "src");
        // Each line is a slot number, a tab and the slot's text; the "@pool:" references in the
        // tests resolve against these five.
        std::ofstream(dir / "slots.txt") << "# test slots\n0\tdim_holder\n2\tpanel\n33\trow_\n72\tnotice_popup.csb\n"
                                            "90\tcareless/row_item.csb\n";
    }
    void TearDown() override { fs::remove_all(dir); }

    void source(const std::string& name, const std::string& json) { std::ofstream(dir / "src" / name) << json; }

    // Exit code of the tool; its messages go to `errors`.
    int run() {
        const std::string cmd = kTool + " " + (dir / "slots.txt").string() + " " + (dir / "src").string() + " " +
                                (dir / "out").string() + " " + (dir / "list.txt").string() + " 2>" +
                                (dir / "err.txt").string();
        const int status = std::system(cmd.c_str());
        // The shell truncates err.txt on every run, so errors holds the messages of the latest run
        // only.
        errors = readFile(dir / "err.txt");
        // std::system returns a wait status; taking the exit code out of it lets the tests ask for
        // exactly 1 and not just any failure.
        return WEXITSTATUS(status);
    }

    fs::path dir;
    std::string errors;
};

TEST_F(LayoutBuild, ResolvesPoolNamesAndWritesEachLayoutUnderItsGameName) {
    // "@pool:72" becomes the text of slot 72, and "+7" is appended to it as plain characters, so
    // "@pool:33+7" gives "row_" plus "7". The "text" field is shown to the player as written, so a
    // reference inside it must survive unchanged.
    source("notice.json", R"({"file": "@pool:72", "node": {"name": "@pool:0", "children": [
        {"name": "@pool:2", "customProperty": "@pool:33+7"},
        {"kind": "layout", "file": "@pool:90", "name": "@pool:33+1"},
        {"kind": "text", "name": "Text", "text": "literal @pool:2 stays"}]},
        "timeline": {"tracks": [{"path": "panel", "property": "scale", "keys": [{"frame": 0, "value": 0, "ease": "backOut"}]}]}})");
    source("row.json", R"({"file": "@pool:90", "node": {"name": "row"}})");
    ASSERT_EQ(run(), 0) << errors;
    // The list names the outputs by their resolved names, in the order notice.json, row.json.
    EXPECT_EQ(readFile(dir / "list.txt"), "notice_popup.csb\ncareless/row_item.csb\n");
    ASSERT_TRUE(fs::exists(dir / "out/careless/row_item.csb"));
    // Owns the whole parsed tree; node and children below are borrowed from it and must not be
    // freed.
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> built(cJSON_Parse(readFile(dir / "out/notice_popup.csb").c_str()),
                                                         &cJSON_Delete);
    ASSERT_NE(built, nullptr);
    // The source's "file" only decides where the output goes, so it is left out of the built
    // layout, while a "version" the source never had is added.
    EXPECT_EQ(cJSON_GetObjectItem(built.get(), "file"), nullptr);
    EXPECT_EQ(cJSON_GetObjectItem(built.get(), "version")->valueint, 1);
    const cJSON* node = cJSON_GetObjectItem(built.get(), "node");
    EXPECT_STREQ(cJSON_GetObjectItem(node, "name")->valuestring, "dim_holder");
    const cJSON* children = cJSON_GetObjectItem(node, "children");
    EXPECT_STREQ(cJSON_GetObjectItem(cJSON_GetArrayItem(children, 0), "name")->valuestring, "panel");
    EXPECT_STREQ(cJSON_GetObjectItem(cJSON_GetArrayItem(children, 0), "customProperty")->valuestring, "row_7");
    // A "file" on a child node is kept, because there it refers to another layout.
    EXPECT_STREQ(cJSON_GetObjectItem(cJSON_GetArrayItem(children, 1), "file")->valuestring, "careless/row_item.csb");
    EXPECT_STREQ(cJSON_GetObjectItem(cJSON_GetArrayItem(children, 1), "name")->valuestring, "row_1");
    EXPECT_STREQ(cJSON_GetObjectItem(cJSON_GetArrayItem(children, 2), "text")->valuestring, "literal @pool:2 stays");
}

TEST_F(LayoutBuild, RejectsSourcesThatWouldDriftFromTheCode) {
    struct Case {
        const char* json;
        const char* message;
    };
    // Each source is meant to fail for one reason, and the second field is a fragment the error
    // text must contain. Several faults are plain slips, such as "postion" for "position", which
    // the tool must refuse instead of ignoring.
    const Case cases[] = {
        {R"({"file": "@pool:5", "node": {}})", "pool slot 5 has no text"},
        {R"({"file": "@pool:x7", "node": {}})", "bad pool reference"},
        {R"({"file": "a.csb", "node": {"name": "@pool:2+", "postion": [1, 2]}})", "unknown field \"postion\""},
        {R"({"file": "a.csb", "node": {"tag": 1.5}})", "\"tag\" has the wrong type"},
        {R"({"file": "a.csb", "node": {"image": {"frame": 3}}})", "\"image\" has the wrong type"},
        {R"({"file": "a.csb", "node": {"kind": "hologram"}})", "unknown kind"},
        {R"({"file": "a.csb", "node": {"kind": "particle"}})", "needs \"file\""},
        {R"({"file": "a.csb", "node": {"kind": "layout", "file": "other.csb"}})", "built by no source"},
        {R"({"file": "a.csb", "node": {"hAlign": "middle"}})", "must be one of left|center|right"},
        {R"({"file": "a.csb", "node": {"kind": "loadingbar", "direction": "up"}})", "bad \"direction\""},
        {R"({"file": "a.png", "node": {}})", "ending in \".csb\""},
        {R"({"file": "../a.csb", "node": {}})", "ending in \".csb\""},
        {R"({"file": "a.csb"})", "no \"node\""},
        {R"({"file": "a.csb", "node": {}, "timeline": {"tracks": [{"property": "size", "keys": [{"frame": 0, "value": 1}]}]}})",
         "unknown \"property\""},
        {R"({"file": "a.csb", "node": {}, "timeline": {"tracks": [{"property": "scale", "keys": [{"frame": 0, "value": 1, "ease": "wobble"}]}]}})",
         "unknown \"ease\""},
        {R"({"file": "a.csb", "node": {}, "timeline": {"tracks": [{"property": "visible", "keys": [{"frame": 0, "value": 1}]}]}})",
         "bad value"},
        {R"({"file": "a.csb", "node": {}, "timeline": {"tracks": [{"property": "opacity", "keys": [{"value": 1}]}]}})",
         "needs a \"frame\""},
        {R"({"file": "a.csb", "node": {},)", "not a JSON object"},
    };
    for (const auto& c : cases) {
        // Empties the folder so that no earlier source can cause the failure.
        fs::remove_all(dir / "src");
        fs::create_directories(dir / "src");
        source("a.json", c.json);
        EXPECT_EQ(run(), 1) << c.json;
        EXPECT_NE(errors.find(c.message), std::string::npos) << c.json << "\n" << errors;
        // The message must also name the source file, so the fault can be found among many
        // layouts.
        EXPECT_NE(errors.find("a.json"), std::string::npos) << errors;
    }
    // Each of these two sources is valid alone; the fault is that both would write same.csb.
    fs::remove_all(dir / "src");
    fs::create_directories(dir / "src");
    source("a.json", R"({"file": "same.csb", "node": {}})");
    source("b.json", R"({"file": "same.csb", "node": {}})");
    EXPECT_EQ(run(), 1);
    EXPECT_NE(errors.find("built twice"), std::string::npos) << errors;
}

}  // namespace
