/*
 * Collects teardown hooks and runs them once per reset, between two drains of the autorelease
 * pool.
 */
#include "engine/base/Engine.h"

#include <vector>

#include "engine/base/Ref.h"

namespace engine {

namespace {
std::vector<std::function<void()>>& hooks() {
    static std::vector<std::function<void()>> h;
    return h;
}
}  // namespace

void onEngineReset(std::function<void()> hook) { hooks().push_back(std::move(hook)); }

void resetEngine() {
    AutoreleasePool::getInstance().clear();
    std::vector<std::function<void()>> h;
    // Emptied before the walk, so a hook registered during teardown waits for the next reset.
    h.swap(hooks());
    for (auto it = h.rbegin(); it != h.rend(); ++it) (*it)();
    AutoreleasePool::getInstance().clear();
}

}  // namespace engine
