#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Asset lookup: a relative name is tried under each search path in the order added,
// each taken relative to the asset root, then under the root itself.
class FileUtils {
public:
    static FileUtils* getInstance();
    static void destroyInstance();

    void setAssetRoot(const std::string& dir);
    const std::string& getAssetRoot() const { return root_; }
    void addSearchPath(const std::string& path);
    void setSearchPaths(const std::vector<std::string>& paths);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Absolute path of an existing file, or "" when none is found. Absolute names pass through.
    // Found paths are remembered until the root or the search paths change; the reference stays
    // good until then, so a lookup of a known name copies nothing.
    const std::string& fullPathForFilename(const std::string& name) const;
    // Changes whenever a remembered path may no longer hold (root or search paths changed, in
    // any instance), so callers that keep paths themselves know when to drop them.
    static unsigned long long pathsGeneration();
    bool isFileExist(const std::string& name) const;
    // Whole file; an absent file reads as empty.
    std::vector<unsigned char> getDataFromFile(const std::string& name) const;
    // The same into `out`, whose room is reused: files read one after another allocate once.
    void getDataFromFile(const std::string& name, std::vector<unsigned char>& out) const;
    std::string getStringFromFile(const std::string& name) const;
    bool writeStringToFile(const std::string& data, const std::string& absolutePath) const;

private:
    std::string searchFor(const std::string& name) const;
    void prepareFolders() const;
    void forgetFound();

    struct Folder {
        std::string path;  // normalised, no trailing slash
        bool usable;       // inside its boundary
    };
    std::string root_;
    std::vector<std::string> searchPaths_;
    mutable std::unordered_map<std::string, std::string> found_;
    // The search paths, then the root, for names that need no path arithmetic.
    mutable std::vector<Folder> folders_;
    mutable std::string probe_;
    mutable bool foldersReady_ = false;
    mutable bool plainLookups_ = false;
};

}  // namespace engine
