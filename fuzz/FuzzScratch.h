#pragma once
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

// A scratch directory for the whole fuzzing run and a file in it holding one input.
namespace fuzzscratch {

// Made on first use and removed when the run ends.
struct Dir {
    Dir() {
        std::string templ = (std::filesystem::temp_directory_path() / "peaks-fuzz-XXXXXX").string();
        if (!mkdtemp(templ.data())) abort();
        path = templ;
    }
    ~Dir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

inline const std::filesystem::path& dir() {
    static const Dir d;
    return d.path;
}

inline void write(const std::filesystem::path& file, const uint8_t* data, size_t size) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
}

}  // namespace fuzzscratch
