#include "cardgame/LevelData.h"

#include <cjson/cJSON.h>
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "cardgame/LevelFileFormat.h"
#include "core/GameState.h"
#include "core/ItemManager.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/FileUtils.h"

namespace peaks::cardgame {


namespace {


const cJSON* member(const cJSON* object, const char* key) { return cJSON_GetObjectItemCaseSensitive(object, key); }

// A value that is absent or not a number keeps the default.
int intOf(const cJSON* object, const char* key, int fallback) {
    const cJSON* item = member(object, key);
    return cJSON_IsNumber(item) ? item->valueint : fallback;
}

int positiveOf(const cJSON* object, const char* key) { return std::max(0, intOf(object, key, 0)); }

// Appends the numbers of an array in order; other elements are not integers and are skipped.
void appendInts(const cJSON* object, const char* key, std::vector<int>& out) {
    const cJSON* array = member(object, key);
    if (!cJSON_IsArray(array)) return;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, array) {
        if (cJSON_IsNumber(item)) out.push_back(item->valueint);
    }
}

std::vector<CardData> readDesk(const cJSON* deskObject) {
    std::vector<CardData> desk;
    const cJSON* array = member(deskObject, "desk");
    if (!cJSON_IsArray(array)) return desk;
    const cJSON* card = nullptr;
    cJSON_ArrayForEach(card, array) {
        if (cJSON_IsObject(card)) desk.push_back(LevelData::readCard(card));
    }
    return desk;
}

// A level can only be played with at least one card on its main table and a wild price.
bool isUsable(const cJSON* root) {
    if (!cJSON_IsObject(root)) return false;
    std::vector<int> wild;
    appendInts(root, "wildCost", wild);
    if (wild.empty()) return false;
    const cJSON* desk = member(root, "desk");
    if (!cJSON_IsArray(desk)) return false;
    const cJSON* card = nullptr;
    cJSON_ArrayForEach(card, desk) {
        if (cJSON_IsObject(card)) return true;
    }
    return false;
}

int clampedAt(const std::vector<int>& list, int index, int fallback) {
    if (list.empty()) return fallback;
    if (index < 0 || index >= static_cast<int>(list.size())) return list.back();
    return list[index];
}

}  // namespace

LevelData& LevelData::get() { return gameState<LevelData>(); }

CardData LevelData::readCard(const cJSON* card) {
    CardData d;
    d.id = intOf(card, "id", 0);
    const cJSON* special = member(card, "special");
    if (cJSON_IsObject(special)) {
        const cJSON* num = member(special, "num");
        if (cJSON_IsNumber(num)) d.num = num->valueint == -1 ? 100 : num->valueint;
        for (const char* face : {"inversedUp", "inversedDown"}) {
            const cJSON* code = member(special, face);
            if (cJSON_IsNumber(code)) d.faceCodes.push_back(code->valueint);
        }
    }
    // Reseeded per card from the clock, so cards read in the same second share their random suit.
    engine::RandomSource::get().reseed(static_cast<unsigned>(std::time(nullptr)));
    const int type = intOf(card, "t", -1);
    d.type = type >= 0 ? type : engine::rand() % 4;
    d.x = static_cast<float>(intOf(card, "x", 0));
    d.y = static_cast<float>(intOf(card, "y", 0));
    d.rotation = intOf(card, "r", 0);
    d.zOrder = intOf(card, "z", 0);
    d.dealOrder = intOf(card, "i", 0);
    d.wheat = intOf(card, "l", 0);
    d.bomb = intOf(card, "b", 0);
    d.sandglass = intOf(card, "s", 0);
    d.coins = intOf(card, "g", 0);
    d.flowers = positiveOf(card, "fl");
    d.medusa = positiveOf(card, "st");
    d.drift = positiveOf(card, "var");
    d.woodpecker = positiveOf(card, "w");
    d.tumbler = positiveOf(card, "tu");
    d.sun = positiveOf(card, "sn");
    d.snow = positiveOf(card, "sf");
    d.wildMaker = positiveOf(card, "ti");
    d.leaves = positiveOf(card, "cl");
    d.countdown = positiveOf(card, "h");
    appendInts(card, "o", d.coverIds);
    return d;
}

void LevelData::loadLevel(int level) {
    std::vector<unsigned char> bytes = engine::FileUtils::getInstance()->getDataFromFile(levelFilePath(level));
    scrambleLevelBytes(bytes);
    cJSON* root = cJSON_ParseWithLength(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!root) return;
    if (!isUsable(root)) {
        cJSON_Delete(root);
        return;
    }

    cards.clear();
    extraTablesCards.clear();
    for (auto* list : {&bottomCardCost, &cancelCost, &boosterCost, &continuousRewardScores, &continuousRewardCoins,
                       &bottomCardRewardScores, &boosterType, &starScores}) {
        list->clear();
    }

    bottomNum = intOf(root, "bottomNum", 0);
    std::vector<int> stockCoins;
    appendInts(root, "bottomCardRewardCoins", stockCoins);
    bottomCardRewardCoins = stockCoins.empty() ? 10 : stockCoins.front();
    appendInts(root, "continuousRewardScores", continuousRewardScores);
    appendInts(root, "bottomCardCost", bottomCardCost);
    cardSendInterval = intOf(root, "cardSendInterval", 0);
    cardFlyInterval = intOf(root, "cardFlyInterval", 0);
    appendInts(root, "cancelCost", cancelCost);
    appendInts(root, "boosterCost", boosterCost);
    appendInts(root, "continuousRewardCoins", continuousRewardCoins);
    const cJSON* rate = member(root, "passRate");
    passRate = cJSON_IsNumber(rate) ? static_cast<float>(rate->valuedouble) : 0.0f;
    sendCardPosY = intOf(root, "sendCardPosY", 0);
    appendInts(root, "bottomCardRewardScores", bottomCardRewardScores);
    std::vector<int> wild;
    appendInts(root, "wildCost", wild);
    wildCost = wild.front();
    appendInts(root, "boosterType", boosterType);
    appendInts(root, "starScores", starScores);

    const cJSON* desks = member(member(root, "spare"), "desks");
    if (cJSON_IsArray(desks)) {
        const cJSON* desk = nullptr;
        cJSON_ArrayForEach(desk, desks) {
            // A table without cards could never be cleared, so it is left out.
            std::vector<CardData> extra = readDesk(desk);
            if (!extra.empty()) extraTablesCards.push_back(std::move(extra));
        }
    }
    cards = readDesk(root);
    cJSON_Delete(root);
    ItemManager::setLevelBoosterPrices(boosterCost);
}



int LevelData::getAdd5Cost(int index) { return clampedAt(bottomCardCost, index, 1000); }

int LevelData::getUndoCost(int index) { return clampedAt(cancelCost, index, 100); }

int LevelData::continuousCoinsAt(int combo) { return clampedAt(continuousRewardCoins, combo, 0); }

int LevelData::continuousScoreAt(int combo) { return clampedAt(continuousRewardScores, combo, 0); }

int LevelData::bottomCardScoreAt(int combo) { return clampedAt(bottomCardRewardScores, combo, 0); }

int LevelData::getTableCount() { return 1 + static_cast<int>(extraTablesCards.size()); }

const std::vector<CardData>& LevelData::table(int t) const {
    if (t >= 1 && t <= static_cast<int>(extraTablesCards.size())) return extraTablesCards[t - 1];
    return cards;
}

int LevelData::getTableCardCount(int table) { return static_cast<int>(LevelData::table(table).size()); }

const CardData& LevelData::tableCard(int table, int index) {
    static const CardData none;
    const std::vector<CardData>& list = LevelData::table(table);
    if (index < 0 || index >= static_cast<int>(list.size())) return none;
    return list[index];
}


}  // namespace peaks::cardgame
