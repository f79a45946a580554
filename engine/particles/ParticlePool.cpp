#include "engine/particles/ParticlePool.h"

#include <string>
#include <vector>

#include "engine/base/Engine.h"
#include "engine/base/Ref.h"
#include "engine/director/Director.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// More than any moment plays at once of one file (an eruption's rocks, a won level's stars), and
// more files than the game has effects: the pool stays small whatever is asked of it.
constexpr size_t kKeptPerFile = 8;
constexpr size_t kFiles = 32;

struct KeptFile {
    std::string file;  // as asked
    // What the name found when kept: other search paths may find another file.
    std::string fullPath;
    unsigned long long pathsGeneration = 0;
    std::vector<RefPtr<ParticleSystem>> systems;
};

using Pool = std::vector<KeptFile>;
Pool* s_pool = nullptr;

Pool& pool() {
    return *engineInstance(
        s_pool,
        [] {
            // The director's teardown comes after the pool's, so the systems let go here still
            // find its scheduler and action manager.
            Director::getInstance();
            auto* p = new Pool();
            p->reserve(kFiles);
            return p;
        },
        [] {
            delete s_pool;
            s_pool = nullptr;
        });
}

KeptFile* find(Pool& p, std::string_view file) {
    for (KeptFile& kept : p)
        if (kept.file == file) return &kept;
    return nullptr;
}

// Drops the kept systems when the name now finds another file.
void checkPaths(KeptFile& kept) {
    const unsigned long long now = FileUtils::pathsGeneration();
    if (kept.pathsGeneration == now) return;
    kept.pathsGeneration = now;
    const std::string& fullPath = FileUtils::getInstance()->fullPathForFilename(kept.file);
    if (fullPath == kept.fullPath) return;
    kept.fullPath = fullPath;
    kept.systems.clear();
}

bool isLetGo(const ParticleSystem* system) {
    // The pool's own reference is the only one left.
    return system->getReferenceCount() == 1 && system->getParent() == nullptr;
}

}  // namespace

ParticleSystem* takeParticleSystem(std::string_view file) {
    Pool& p = pool();
    KeptFile* kept = find(p, file);
    if (kept) {
        checkPaths(*kept);
        for (const RefPtr<ParticleSystem>& system : kept->systems) {
            if (!isLetGo(system.get())) continue;
            system->startAsNew();
            return system.get();
        }
    }
    ParticleSystem* made = ParticleSystem::create(std::string(file));
    if (made == nullptr) return nullptr;
    if (kept == nullptr && p.size() < kFiles) {
        kept = &p.emplace_back();
        kept->file = file;
        kept->fullPath = made->fullPath_;
        kept->pathsGeneration = FileUtils::pathsGeneration();
        kept->systems.reserve(kKeptPerFile);
    }
    if (kept && kept->systems.size() < kKeptPerFile) kept->systems.emplace_back(made);
    return made;
}

}  // namespace engine
