/*
 * Shows coin amounts over the table from a list of reusable pops. show takes the first pop with no
 * time left, or builds one, and starts its clock; tick runs the clocks down and detaches finished
 * pops. Without regular ticks no pop would come free, and each show would build another.
 */
#include "cardgame/table/CoinPops.h"

#include <algorithm>
#include <string>

#include "core/StringPool.h"
#include "engine/layout/CSLoader.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

namespace {
// 90 frames in 1.5 s is 60 frames a second; change one and the pop leaves before or after its
// animation ends.
constexpr int kZ = 101, kLastFrame = 90;
constexpr float kSeconds = 1.5f;
}  // namespace

bool CoinPops::build(Pop& pop) {
    const std::string file = getPoolString(pool::boosters_video_rewards_csb);
    pop.node = engine::CSLoader::createNode(file);
    if (!pop.node) return false;
    if (engine::Node* holder = pop.node->getChildByName(getPoolString(pool::container)))
        pop.text = dynamic_cast<engine::ui::Text*>(holder->getChildByName("Text"));
    pop.timeline = engine::CSLoader::createTimeline(file);
    if (pop.timeline != nullptr) pop.node->runAction(pop.timeline);
    return true;
}

void CoinPops::show(engine::Node* table, const engine::Vec2& at, int coins) {
    auto free = std::find_if(pops_.begin(), pops_.end(), [](const Pop& p) { return p.left <= 0; });
    if (free == pops_.end()) {
        Pop pop;
        // A failed build stores nothing, so the next call tries again.
        if (!build(pop)) return;
        pops_.push_back(pop);
        // The iterator is taken anew because push_back may have moved the vector's storage.
        free = pops_.end() - 1;
    }
    free->node->setPosition(at);
    if (free->text != nullptr) free->text->setString(std::to_string(coins));
    table->addChild(free->node.get(), kZ);
    if (free->timeline != nullptr) free->timeline->gotoFrameAndPlay(0, kLastFrame, false);
    free->left = kSeconds;
}

void CoinPops::tick(float dt) {
    for (Pop& pop : pops_) {
        if (pop.left <= 0) continue;
        pop.left -= dt;
        // Kept, with its timeline, for the next pop.
        if (pop.left <= 0) pop.node->removeFromParentAndCleanup(false);
    }
}

}  // namespace peaks::cardgame
