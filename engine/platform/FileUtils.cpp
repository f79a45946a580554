#include "engine/platform/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/base/Engine.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

FileUtils* s_instance = nullptr;

// True when the normalised path lies inside dir, so a name with ".." cannot climb out.
bool isWithin(const fs::path& path, const fs::path& dir) {
    fs::path rel = path.lexically_relative(dir);
    if (rel.empty()) return false;
    auto first = rel.begin();
    return *first != "..";
}

template <class Container>
Container readWhole(const std::string& path) {
    Container out;
    if (path.empty()) return out;
    std::ifstream in(path, std::ios::binary);
    if (!in) return out;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) out.clear();
    return out;
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    return engineInstance(s_instance, [] { return new FileUtils(); }, &FileUtils::destroyInstance);
}

void FileUtils::destroyInstance() {
    delete s_instance;
    s_instance = nullptr;
}

void FileUtils::setAssetRoot(const std::string& dir) { root_ = dir; }

void FileUtils::addSearchPath(const std::string& path) { searchPaths_.push_back(path); }

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) { searchPaths_ = paths; }

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (name.empty()) return "";
    std::error_code ec;
    fs::path given(name);
    if (given.is_absolute()) return fs::is_regular_file(given, ec) ? name : "";

    fs::path root = fs::absolute(root_.empty() ? fs::path(".") : fs::path(root_), ec).lexically_normal();
    if (ec) return "";
    auto tryDir = [&](const std::string& searchPath) -> std::string {
        fs::path sp(searchPath);
        // An absolute search path is its own boundary; a relative one stays under the root.
        fs::path dir = sp.is_absolute() ? sp.lexically_normal() : (root / sp).lexically_normal();
        const fs::path& limit = sp.is_absolute() ? dir : root;
        fs::path candidate = (dir / given).lexically_normal();
        if (!isWithin(candidate, limit)) return "";
        std::error_code fec;
        return fs::is_regular_file(candidate, fec) ? candidate.string() : "";
    };
    for (const auto& sp : searchPaths_) {
        std::string found = tryDir(sp);
        if (!found.empty()) return found;
    }
    return tryDir("");
}

bool FileUtils::isFileExist(const std::string& name) const { return !fullPathForFilename(name).empty(); }

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& name) const {
    return readWhole<std::vector<unsigned char>>(fullPathForFilename(name));
}

std::string FileUtils::getStringFromFile(const std::string& name) const {
    return readWhole<std::string>(fullPathForFilename(name));
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& absolutePath) const {
    std::ofstream out(absolutePath, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    out.close();
    return !out.fail();
}

}  // namespace engine
