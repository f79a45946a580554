#pragma once
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Writes a generated source unless the file holds that text already, so the art build redraws
// only what changed. False when it cannot be written.
inline bool writeChanged(const std::filesystem::path& path, const std::string& text) {
    std::ifstream old(path, std::ios::binary);
    std::stringstream current;
    current << old.rdbuf();
    if (old && current.str() == text) return true;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}
