/*
 * Turns a level file into the model of the level being played and answers card, price and reward
 * lookups from it. loadLevel fetches the bytes, undoes the XOR in place, parses them and checks
 * the result before it touches any level field. Card objects then pass through readCard, which a
 * sorted key table drives. The parsed document holds views into the byte buffer, so the buffer has
 * to stay unchanged while values are read. Lookups clamp or fall back on a bad index instead of
 * failing.
 */
#include "cardgame/LevelData.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <random>
#include <string_view>

#include "cardgame/FlatJson.h"
#include "cardgame/LevelFileFormat.h"
#include "core/GameState.h"
#include "core/ItemManager.h"
#include "engine/base/RandomSource.h"
#include "engine/platform/FileUtils.h"

namespace peaks::cardgame {


namespace {


using Json = FlatJson;
using Value = FlatJson::Value;

// A value that is absent or not a number keeps the default.
int intOf(const Json& doc, const Value* object, std::string_view key, int fallback) {
    // member gives null for a missing key or a non-object, and isNumber is false for null, so one
    // test covers every case.
    const Value* item = doc.member(object, key);
    return Json::isNumber(item) ? item->integer : fallback;
}

// Appends the numbers of an array in order; other elements are not integers and are skipped.
void appendInts(const Json& doc, const Value* array, std::vector<int>& out) {
    // Values are added behind what out already holds, so a caller that wants only this array's
    // numbers must pass an empty list.
    if (!Json::isArray(array)) return;
    for (const Value* item = doc.first(array); item; item = doc.next(item))
        if (Json::isNumber(item)) out.push_back(item->integer);
}

void appendInts(const Json& doc, const Value* object, std::string_view key, std::vector<int>& out) {
    appendInts(doc, doc.member(object, key), out);
}

// The keys of a card and how each is read, sorted by name for the lookup.
struct CardKey {
    enum Kind { Int, Positive, Type, X, Y, Covers, Special };
    std::string_view name;
    Kind kind;
    // Set for the Int and Positive kinds only; the others leave it null and readCard stores their
    // values by hand.
    int CardData::*field = nullptr;
};

// Keep the names in ascending order, as in "s", "sf", "sn", "special", "st": the lookup is a
// binary search and can miss a misplaced key. The array size must equal the number of entries,
// since surplus ones would have empty names at the end and break the order.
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

const CardKey* findCardKey(std::string_view wanted) {
    // lower_bound stops at the first name not less than the wanted one, so equality still has to
    // be tested: "sp" lands on "special" and is rejected.
    auto it = std::lower_bound(kCardKeys.begin(), kCardKeys.end(), wanted,
                               [](const CardKey& k, std::string_view n) { return k.name < n; });
    return it != kCardKeys.end() && it->name == wanted ? &*it : nullptr;
}

void readSpecial(const Json& doc, const Value* special, CardData& d) {
    if (!Json::isObject(special)) return;
    const Value* num = doc.member(special, "num");
    // A num of -1 is stored as 100; a missing or non-numeric one leaves the default of CardData.
    if (Json::isNumber(num)) d.num = num->integer == -1 ? 100 : num->integer;
    // The codes are pushed in this order whatever order the file has them in; if one is absent,
    // the other is the only element.
    for (const char* face : {"inversedUp", "inversedDown"}) {
        const Value* code = doc.member(special, face);
        if (Json::isNumber(code)) d.faceCodes.push_back(code->integer);
    }
}

// A card without a type takes one suit for every card read within the same second. That suit
// comes from the second itself, so reading a card leaves the run's random source alone; under
// a fixed seed it is drawn from the source, which keeps such runs repeatable.
int suitOfTheSecond() {
    if (engine::RandomSource::get().isSeedFixed()) return engine::rand() % 4;
    // The generator is built afresh from the whole-second clock and only its first output is used,
    // so calls within one second agree on a suit from 0 to 3.
    std::minstd_rand second(static_cast<std::minstd_rand::result_type>(std::time(nullptr)));
    return static_cast<int>(second() % 4);
}

std::vector<CardData> readDesk(const Json& doc, const Value* deskObject) {
    std::vector<CardData> desk;
    const Value* array = doc.member(deskObject, "desk");
    if (!Json::isArray(array)) return desk;
    // Counts every element, so it may reserve more than is filled when some are not objects.
    desk.reserve(doc.size(array));
    for (const Value* card = doc.first(array); card; card = doc.next(card))
        if (Json::isObject(card)) desk.push_back(LevelData::readCard(doc, card));
    return desk;
}

// A level can only be played with at least one card on its main table and a wild price.
bool isUsable(const Json& doc, const Value* root) {
    if (!Json::isObject(root)) return false;
    // A non-empty list here is what lets loadLevel call front() on the wild prices without a
    // check.
    std::vector<int> wild;
    appendInts(doc, root, "wildCost", wild);
    if (wild.empty()) return false;
    const Value* desk = doc.member(root, "desk");
    if (!Json::isArray(desk)) return false;
    // One object is enough, because readDesk skips other elements in the same way; an array of
    // bare numbers counts as empty.
    for (const Value* card = doc.first(desk); card; card = doc.next(card))
        if (Json::isObject(card)) return true;
    return false;
}

// For {10, 20, 30}, index 1 gives 20, while 3 and -1 both give 30; the fallback is used only for
// an empty list.
int clampedAt(const std::vector<int>& list, int index, int fallback) {
    if (list.empty()) return fallback;
    if (index < 0 || index >= static_cast<int>(list.size())) return list.back();
    return list[index];
}

}  // namespace

LevelData& LevelData::get() { return gameState<LevelData>(); }

CardData LevelData::readCard(const FlatJson& doc, const FlatJson::Value* card) {
    CardData d;
    int type = -1;
    // One pass over the card's members; the first of a repeated key counts.
    unsigned seen = 0;
    for (const Value* item = doc.first(card); item; item = doc.next(item)) {
        const CardKey* key = findCardKey(item->key);
        if (key == nullptr) continue;
        // The key's position in the table picks its bit: "cl" is entry 1, so its bit is 2.
        const unsigned bit = 1u << (key - kCardKeys.data());
        if (seen & bit) continue;
        // Marked before the value is looked at, so a first "x" holding a string still blocks a
        // later numeric "x".
        seen |= bit;
        switch (key->kind) {
            case CardKey::Int:
                if (Json::isNumber(item)) d.*key->field = item->integer;
                break;
            case CardKey::Positive:
                // Negative values are stored as 0, so -3 reads like an explicit 0.
                if (Json::isNumber(item)) d.*key->field = std::max(0, item->integer);
                break;
            case CardKey::Type:
                if (Json::isNumber(item)) type = item->integer;
                break;
            case CardKey::X:
                // Taken from the integer reading, so a position carries no fraction.
                if (Json::isNumber(item)) d.x = static_cast<float>(item->integer);
                break;
            case CardKey::Y:
                if (Json::isNumber(item)) d.y = static_cast<float>(item->integer);
                break;
            case CardKey::Covers:
                appendInts(doc, item, d.coverIds);
                break;
            case CardKey::Special:
                readSpecial(doc, item, d);
                break;
        }
    }
    // A missing, non-numeric or negative type all end up here as below zero and get the substitute
    // suit.
    d.type = type >= 0 ? type : suitOfTheSecond();
    return d;
}

void LevelData::loadLevel(int level) {
    std::vector<unsigned char>& bytes = fileBytes_;
    engine::FileUtils::getInstance()->getDataFromFile(levelFilePath(level), bytes);
    // Must run once, before the parse: the bytes are not JSON until then, and a second pass would
    // scramble them again.
    scrambleLevelBytes(bytes);
    FlatJson& doc = json_;
    if (!doc.parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) return;
    const Value* root = doc.root();
    // The last early return. From here on the old level is overwritten, so any new check that can
    // reject a file belongs above.
    if (!isUsable(doc, root)) return;

    cards.clear();
    extraTablesCards.clear();
    // appendInts only adds, so a list left out here would keep the previous level's numbers in
    // front of the new ones.
    for (auto* list : {&bottomCardCost, &cancelCost, &boosterCost, &continuousRewardScores, &continuousRewardCoins,
                       &bottomCardRewardScores, &boosterType, &starScores}) {
        list->clear();
    }

    bottomNum = intOf(doc, root, "bottomNum", 0);
    std::vector<int> stockCoins;
    appendInts(doc, root, "bottomCardRewardCoins", stockCoins);
    // Only the first number is used, and 10 stands in when there is none.
    bottomCardRewardCoins = stockCoins.empty() ? 10 : stockCoins.front();
    appendInts(doc, root, "continuousRewardScores", continuousRewardScores);
    appendInts(doc, root, "bottomCardCost", bottomCardCost);
    cardSendInterval = intOf(doc, root, "cardSendInterval", 0);
    cardFlyInterval = intOf(doc, root, "cardFlyInterval", 0);
    appendInts(doc, root, "cancelCost", cancelCost);
    appendInts(doc, root, "boosterCost", boosterCost);
    appendInts(doc, root, "continuousRewardCoins", continuousRewardCoins);
    const Value* rate = doc.member(root, "passRate");
    // Read from the double, unlike the other figures, so the fraction is kept.
    passRate = Json::isNumber(rate) ? static_cast<float>(rate->number) : 0.0f;
    sendCardPosY = intOf(doc, root, "sendCardPosY", 0);
    appendInts(doc, root, "bottomCardRewardScores", bottomCardRewardScores);
    std::vector<int> wild;
    appendInts(doc, root, "wildCost", wild);
    wildCost = wild.front();
    appendInts(doc, root, "boosterType", boosterType);
    appendInts(doc, root, "starScores", starScores);

    // Without a "spare" object the inner member is null, the outer one then gives null too, and
    // the loop below does not run.
    const Value* desks = doc.member(doc.member(root, "spare"), "desks");
    for (const Value* desk = Json::isArray(desks) ? doc.first(desks) : nullptr; desk; desk = doc.next(desk)) {
        // A table without cards could never be cleared, so it is left out.
        std::vector<CardData> extra = readDesk(doc, desk);
        if (!extra.empty()) extraTablesCards.push_back(std::move(extra));
    }
    cards = readDesk(doc, root);
    // Has to follow the reading of boosterCost, which was emptied above.
    ItemManager::setLevelBoosterPrices(boosterCost);
}



int LevelData::getAdd5Cost(int index) { return clampedAt(bottomCardCost, index, 1000); }

int LevelData::getUndoCost(int index) { return clampedAt(cancelCost, index, 100); }

int LevelData::continuousCoinsAt(int combo) { return clampedAt(continuousRewardCoins, combo, 0); }

int LevelData::continuousScoreAt(int combo) { return clampedAt(continuousRewardScores, combo, 0); }

int LevelData::bottomCardScoreAt(int combo) { return clampedAt(bottomCardRewardScores, combo, 0); }

int LevelData::getTableCount() { return 1 + static_cast<int>(extraTablesCards.size()); }

const std::vector<CardData>& LevelData::table(int t) const {
    // With two extra tables, t = 2 gives extraTablesCards[1], while 0, 3 and negative values fall
    // through to the main table.
    if (t >= 1 && t <= static_cast<int>(extraTablesCards.size())) return extraTablesCards[t - 1];
    return cards;
}

// The parameter hides the member function of the same name, hence the qualified call.
int LevelData::getTableCardCount(int table) { return static_cast<int>(LevelData::table(table).size()); }

const CardData& LevelData::tableCard(int table, int index) {
    // Static because a reference is returned; a plain local would be gone by the time the caller
    // reads it.
    static const CardData none;
    const std::vector<CardData>& list = LevelData::table(table);
    if (index < 0 || index >= static_cast<int>(list.size())) return none;
    // Refers into the model, so it must not be held across a loadLevel that replaces the cards.
    return list[index];
}


}  // namespace peaks::cardgame
