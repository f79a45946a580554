/*
 * Points the user store at a fresh temporary folder and, on destruction, closes the store and
 * deletes that folder.
 */
#include "app/ScratchStore.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/storage/UserDefault.h"

namespace peaks::app {

bool ScratchStore::open() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) return false;
    std::string templ = (base / "peaks-scratch-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place, so templ afterwards holds the folder
    // made.
    if (!mkdtemp(templ.data())) return false;
    path_ = templ;
    engine::UserDefault::setDataDirectory(path_);
    return true;
}

ScratchStore::~ScratchStore() {
    if (path_.empty()) return;
    // The database closes before its folder goes.
    engine::UserDefault::destroyInstance();
    engine::UserDefault::setDataDirectory("");
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

}  // namespace peaks::app
