#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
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

// Fills `out` with the file, reusing its room; empty when the file cannot be read.
template <class Container>
void readWhole(const std::string& path, Container& out) {
    out.clear();
    if (path.empty()) return;
    // Plain descriptor calls: a stream would set up a locale and a buffer for each file.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        out.resize(static_cast<size_t>(st.st_size));
        size_t got = 0;
        while (got < out.size()) {
            const ssize_t n = ::read(fd, reinterpret_cast<char*>(out.data()) + got, out.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                got = 0;
                break;
            }
            if (n == 0) break;  // the file shrank meanwhile: keep what was read
            got += static_cast<size_t>(n);
        }
        out.resize(got);
    }
    ::close(fd);
}

template <class Container>
Container readWhole(const std::string& path) {
    Container out;
    readWhole(path, out);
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

namespace {
unsigned long long s_pathsGeneration = 0;
}

unsigned long long FileUtils::pathsGeneration() { return s_pathsGeneration; }

void FileUtils::forgetFound() {
    found_.clear();
    foldersReady_ = false;
    plainLookups_ = false;
    ++s_pathsGeneration;
}

void FileUtils::setAssetRoot(const std::string& dir) {
    root_ = dir;
    forgetFound();
}

void FileUtils::addSearchPath(const std::string& path) {
    searchPaths_.push_back(path);
    forgetFound();
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_ = paths;
    forgetFound();
}

const std::string& FileUtils::fullPathForFilename(const std::string& name) const {
    static const std::string none;
    if (name.empty()) return none;
    // A path is absolute when it starts at the root; asked on every lookup, so no path object.
    if (name.front() == '/') {
        // Checked each time, as the file may come or go; kept only for the reference.
        struct stat st {};
        if (::stat(name.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return none;
        return found_.try_emplace(name, name).first->second;
    }
    if (auto it = found_.find(name); it != found_.end()) return it->second;
    std::string path = searchFor(name);
    // Misses are not kept: the file may be written later.
    if (path.empty()) return none;
    return found_.emplace(name, std::move(path)).first->second;
}

namespace {

// A name whose parts are all plain (no empty part, no "." or ".."): joined to a normalised
// folder it is already normal and stays inside that folder, so it needs no path arithmetic.
bool isPlainName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        const size_t len = end - start;
        if (len == 0) return false;
        if (name[start] == '.' && (len == 1 || (len == 2 && name[start + 1] == '.'))) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// The folders a plain name is tried in, worked out once per root and search paths. Only for an
// absolute root: a relative one is taken from the working folder at each lookup.
void FileUtils::prepareFolders() const {
    folders_.clear();
    foldersReady_ = true;
    if (root_.empty() || root_.front() != '/') return;
    const fs::path root = fs::path(root_).lexically_normal();
    auto add = [&](const std::string& searchPath) {
        fs::path sp(searchPath);
        fs::path dir = sp.is_absolute() ? sp.lexically_normal() : (root / sp).lexically_normal();
        const fs::path& limit = sp.is_absolute() ? dir : root;
        std::string text = dir.string();
        while (!text.empty() && text.back() == '/') text.pop_back();
        // A search path that climbs out of the root holds nothing to find.
        folders_.push_back({std::move(text), isWithin((dir / "x").lexically_normal(), limit)});
    };
    for (const auto& sp : searchPaths_) add(sp);
    add("");
    plainLookups_ = true;
}

std::string FileUtils::searchFor(const std::string& name) const {
    if (!foldersReady_) prepareFolders();
    if (plainLookups_ && isPlainName(name)) {
        // One reused buffer and a stat a folder: a miss allocates nothing.
        for (const Folder& f : folders_) {
            if (!f.usable) continue;
            probe_.assign(f.path);
            probe_ += '/';
            probe_ += name;
            struct stat st {};
            if (::stat(probe_.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return probe_;
        }
        return std::string();
    }
    std::error_code ec;
    fs::path given(name);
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

void FileUtils::getDataFromFile(const std::string& name, std::vector<unsigned char>& out) const {
    readWhole(fullPathForFilename(name), out);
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
