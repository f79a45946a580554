#include "cardgame/LevelData.h"

#include <cjson/cJSON.h>
#include <algorithm>
#include <array>
#include <ctime>
#include <random>
#include <string_view>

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

// Appends the numbers of an array in order; other elements are not integers and are skipped.
void appendInts(const cJSON* array, std::vector<int>& out) {
    if (!cJSON_IsArray(array)) return;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, array) {
        if (cJSON_IsNumber(item)) out.push_back(item->valueint);
    }
}

void appendInts(const cJSON* object, const char* key, std::vector<int>& out) { appendInts(member(object, key), out); }

// The keys of a card and how each is read, sorted by name for the lookup.
struct CardKey {
    enum Kind { Int, Positive, Type, X, Y, Covers, Special };
    std::string_view name;
    Kind kind;
    int CardData::*field = nullptr;
};

constexpr std::array<CardKey, 23> kCardKeys = {{
    {"b", CardKey::Int, &CardData::bomb},
    {"cl", CardKey::Positive, &CardData::leaves},
    {"fl", CardKey::Positive, &CardData::flowers},
    {"g", CardKey::Int, &CardData::coins},
    {"h", CardKey::Positive, &CardData::countdown},
    {"i", CardKey::Int, &CardData::dealOrder},
    {"id", CardKey::Int, &CardData::id},
    {"l", CardKey::Int, &CardData::wheat},
    {"o", CardKey::Covers},
    {"r", CardKey::Int, &CardData::rotation},
    {"s", CardKey::Int, &CardData::sandglass},
    {"sf", CardKey::Positive, &CardData::snow},
    {"sn", CardKey::Positive, &CardData::sun},
    {"special", CardKey::Special},
    {"st", CardKey::Positive, &CardData::medusa},
    {"t", CardKey::Type},
    {"ti", CardKey::Positive, &CardData::wildMaker},
    {"tu", CardKey::Positive, &CardData::tumbler},
    {"var", CardKey::Positive, &CardData::drift},
    {"w", CardKey::Positive, &CardData::woodpecker},
    {"x", CardKey::X},
    {"y", CardKey::Y},
    {"z", CardKey::Int, &CardData::zOrder},
}};
static_assert(kCardKeys.size() <= 32, "the seen-keys mask has 32 bits");

const CardKey* findCardKey(const char* name) {
    if (name == nullptr) return nullptr;
    const std::string_view wanted(name);
    auto it = std::lower_bound(kCardKeys.begin(), kCardKeys.end(), wanted,
                               [](const CardKey& k, std::string_view n) { return k.name < n; });
    return it != kCardKeys.end() && it->name == wanted ? &*it : nullptr;
}

void readSpecial(const cJSON* special, CardData& d) {
    if (!cJSON_IsObject(special)) return;
    const cJSON* num = member(special, "num");
    if (cJSON_IsNumber(num)) d.num = num->valueint == -1 ? 100 : num->valueint;
    for (const char* face : {"inversedUp", "inversedDown"}) {
        const cJSON* code = member(special, face);
        if (cJSON_IsNumber(code)) d.faceCodes.push_back(code->valueint);
    }
}

// A card without a type takes one suit for every card read within the same second. That suit
// comes from the second itself, so reading a card leaves the run's random source alone; under
// a fixed seed it is drawn from the source, which keeps such runs repeatable.
int suitOfTheSecond() {
    if (engine::RandomSource::get().isSeedFixed()) return engine::rand() % 4;
    std::minstd_rand second(static_cast<std::minstd_rand::result_type>(std::time(nullptr)));
    return static_cast<int>(second() % 4);
}

std::vector<CardData> readDesk(const cJSON* deskObject) {
    std::vector<CardData> desk;
    const cJSON* array = member(deskObject, "desk");
    if (!cJSON_IsArray(array)) return desk;
    desk.reserve(static_cast<size_t>(cJSON_GetArraySize(array)));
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
    int type = -1;
    // One pass over the card's members; the first of a repeated key counts.
    unsigned seen = 0;
    const cJSON* item = nullptr;
    cJSON_ArrayForEach(item, card) {
        const CardKey* key = findCardKey(item->string);
        if (key == nullptr) continue;
        const unsigned bit = 1u << (key - kCardKeys.data());
        if (seen & bit) continue;
        seen |= bit;
        switch (key->kind) {
            case CardKey::Int:
                if (cJSON_IsNumber(item)) d.*key->field = item->valueint;
                break;
            case CardKey::Positive:
                if (cJSON_IsNumber(item)) d.*key->field = std::max(0, item->valueint);
                break;
            case CardKey::Type:
                if (cJSON_IsNumber(item)) type = item->valueint;
                break;
            case CardKey::X:
                if (cJSON_IsNumber(item)) d.x = static_cast<float>(item->valueint);
                break;
            case CardKey::Y:
                if (cJSON_IsNumber(item)) d.y = static_cast<float>(item->valueint);
                break;
            case CardKey::Covers:
                appendInts(item, d.coverIds);
                break;
            case CardKey::Special:
                readSpecial(item, d);
                break;
        }
    }
    d.type = type >= 0 ? type : suitOfTheSecond();
    return d;
}

void LevelData::loadLevel(int level) {
    std::vector<unsigned char>& bytes = fileBytes_;
    engine::FileUtils::getInstance()->getDataFromFile(levelFilePath(level), bytes);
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
