#pragma once
#include <string>

namespace peaks::app {

// A store of the program's own for a run nobody plays (headless, screenshot, autoplay), so the
// player's save is never touched: a fresh temporary folder that goes, with the store in it, when
// this object goes.
class ScratchStore {
public:
    ScratchStore() = default;
    ~ScratchStore();
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;

    // Makes the folder and points the store at it; false when no folder could be made.
    bool open();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace peaks::app
