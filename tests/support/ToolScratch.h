#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A build tool run in a scratch folder of its own, removed after the test: the test writes the
// tool's inputs there and reads what it printed on its error stream.
class ToolScratchTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "peaks-tool-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir = tmpl;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((dir / name).parent_path());
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    static std::string readFile(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Exit code of a built tool (its path under the build's tools folder) run with arguments
    // relative to the scratch folder; its messages go to `errors`.
    int runTool(const std::string& tool, const std::string& args) {
        const std::string cmd = "cd " + dir.string() + " && " + std::string(PEAKS_BINARY_DIR) + "/tools/" + tool + " " +
                                args + " 2>err.txt";
        const int status = std::system(cmd.c_str());
        errors = readFile(dir / "err.txt");
        return WEXITSTATUS(status);
    }

    std::filesystem::path dir;
    std::string errors;
};
