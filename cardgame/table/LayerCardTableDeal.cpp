// The deal of a desk: cards fly from the top onto their places, keys go onto the free cards of every
// desk but the last, and the end of the first desk's deal draws the first stock card.
#include <algorithm>
#include <set>

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"
#include "cardgame/cards/NodeCard.h"
#include "cardgame/layers/LayerGameUI.h"
#include "cardgame/layers/NodeGameKeys.h"
#include "cardgame/table/LayerCardTable.h"
#include "cardgame/table/TableFit.h"
#include "cardgame/table/TableMotion.h"
#include "core/Sound.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/audio/AudioEngine.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

// Lays out one desk: dealTable replaces the old nodes and model cards by those of the level data,
// staggers their flights by deal order and hands the result to the model. One delayed step turns
// the uncovered cards and, for desk 0, draws from the stock and goes on to endOfDeal, where
// boosters and guides start. measureSpread has to run before, because dealt positions are
// multiplied by spread_, which fitScale reads too. collectKey later brings the keys given out here
// to the counter.
void LayerCardTable::dealTable() {
    removeNodes(model_.table);
    removeNodes(model_.reserved());
    model_.table.clear();

    const int desk = model_.deskIndex;
    const int count = LevelData::get().getTableCardCount(desk);
    // Gathered in a pass of its own, because dealDesk needs the complete set; it includes ids
    // named by cards that make no node below.
    std::set<int> coveringIds;
    for (int i = 0; i < count; ++i) {
        for (int id : LevelData::get().tableCard(desk, i).coverIds) coveringIds.insert(id);
    }

    float longestWait = 0.0f;
    std::vector<TableModel::Card> dealt;
    for (int i = 0; i < count; ++i) {
        CardData data = LevelData::get().tableCard(desk, i);
        data.x *= spread_;
        NodeCard* card = createCard(data);
        if (card == nullptr) continue;  // a type that makes no card is left out of the desk
        dealt.push_back(card->state());
        show(card, data.zOrder);
        // Order 10 waits 1.8 s; a negative order counts as 0.
        const float wait = std::max(0.0f, static_cast<float>(data.dealOrder) * 0.18f);
        longestWait = std::max(longestWait, wait);
        tablemotion::dealFlight(card, wait, data);
    }
    const int desks = LevelData::get().getTableCount();
    model_.dealDesk(std::move(dealt), coveringIds, desks > 1 && desk + 1 < desks);
    if (hud) hud->showKeysLeft(model_.keysLeft);
    for (const auto& card : model_.table) {
        // dealDesk gives out the keys after the nodes were made, so these have to be drawn again.
        if (card->hasKey) nodeOf(card)->refreshView();
    }

    dealSoundId_ = playEffect(sfx::browser_accessiblequickly_che_exit);
    // A copy, so that this timer stops its own deal's sound even if a later deal has overwritten
    // the member.
    const int soundId = dealSoundId_;
    runAfter(longestWait + 1.5f, [soundId] {
        if (soundId >= 0) engine::AudioEngine::stop(soundId);
    });

    // At most 14 cards count: a bottomNum of 20 gives 1.9 s, one of 5 gives 1.0 s. The longer of
    // this and the table's deal decides.
    const float stockTime = static_cast<float>(std::min(LevelData::get().bottomNum, 14)) * 0.1f + 0.5f;
    const int dealtDesk = desk;
    runAfter(std::max(longestWait, stockTime) + 1.5f, [this, dealtDesk] {
        for (const auto& card : model_.table) {
            if (card->isUncovered()) nodeOf(card)->turnFront();
        }
        if (dealtDesk == 0) {
            drawStock(true);
            runAfter(23.0f / 60.0f, [this] { endOfDeal(); });
        }
    });
}

namespace {

std::vector<std::vector<CardData>> levelDesks() {
    // A negative count is raised to 0, since as a size_t it would become huge.
    std::vector<std::vector<CardData>> desks(static_cast<size_t>(std::max(LevelData::get().getTableCount(), 0)));
    for (size_t d = 0; d < desks.size(); ++d)
        for (int i = 0; i < LevelData::get().getTableCardCount(static_cast<int>(d)); ++i)
            desks[d].push_back(LevelData::get().tableCard(static_cast<int>(d), i));
    return desks;
}

}  // namespace

void LayerCardTable::measureSpread() { spread_ = tablefit::spreadFor(levelDesks()); }

// A desk that is not spread keeps its base scale.
float LayerCardTable::fitScale(float base, float halfWidth) const {
    if (spread_ <= 1.0f) return base;
    return tablefit::scaleFor(levelDesks(), spread_, base, halfWidth);
}

void LayerCardTable::endOfDeal() {
    // The seconds of the deal do not count as idle.
    model_.idleTime = 0.0f;
    // The last of the boosters opens input again.
    startPreLevelBoosters();
    startDealGuides();
}

void LayerCardTable::collectKey(NodeCard* card) {
    if (!card->hasKey) return;
    card->hasKey = false;
    playEffect(sfx::browser_accessiblequickly_all_integrate);
    engine::Node* key = tablemotion::keyFlight(this, card->getPosition());
    if (key != nullptr && hud != nullptr) {
        const engine::Vec2 counter = convertToNodeSpace(hud->keysCounter->getKeyWorldPosition());
        key->runAction(engine::Sequence::create(
            engine::DelayTime::create(1.6333333f), engine::CallFunc::create([key] { key->setLocalZOrder(101); }),
            engine::EaseSineOut::create(engine::Spawn::create(engine::ScaleTo::create(0.5f, 0.5f),
                                                              engine::MoveTo::create(0.5f, counter),
                                                              engine::RotateBy::create(0.5f, 720.0f)))));
    }
    // The count falls when the key arrives, 2.13 s after the pick, and does so even if no key node
    // was made.
    runAfter(1.6333333f + 0.5f, [this] {
        model_.keysLeft -= 1;
        if (hud) hud->showKeysLeft(model_.keysLeft);
        playEffect(sfx::browser_accessiblequickly_pol_washington);
    });
}

}  // namespace peaks::cardgame
