#include "cardgame/model/TableModel.h"

#include <algorithm>

#include "cardgame/model/MatchRule.h"
#include "engine/base/RandomSource.h"

namespace peaks::cardgame {

namespace {

// At most this many free numbers take part in the search, which is exhaustive over them.
constexpr size_t kMaxSearchNums = 7;
// More cards than any level deals and adds to its stock.
constexpr size_t kPileRoom = 192;

void collectNums(const std::vector<TableModel::Card>& cards, bool bombsOnly, std::vector<int>& nums) {
    nums.clear();
    nums.reserve(kMaxSearchNums);
    for (const auto& card : cards) {
        if (nums.size() >= kMaxSearchNums) break;
        const CardData& d = card->data;
        if (!card->isUncovered() || !card->isPlainSuit() || d.num < 0) continue;
        if (bombsOnly && d.bomb <= 0) continue;
        nums.push_back(d.num);
    }
    std::sort(nums.begin(), nums.end());
}

}  // namespace

void TableModel::clearPiles() {
    stock.clear();
    waste_.clear();
    table.clear();
    playable.clear();
    undoCards_.clear();
    undoStarts_.clear();
    reserved_.clear();
    // Room for a whole level up front: piles that grow while cards fly would allocate in a frame.
    waste_.reserve(kPileRoom);
    undoStarts_.reserve(kPileRoom);
    playable.reserve(kPileRoom);
}

void TableModel::clearStockAndWaste() {
    stock.clear();
    waste_.clear();
    undoCards_.clear();
    undoStarts_.clear();
    deskWasteStart_ = 0;
}

void TableModel::resetCounters() {
    idleTime = 0.0f;
    combo = 0;
    tableMoves = 0;
    deskIndex = 0;
}

void TableModel::tick(float dt) {
    idleTime += dt;
    if (idleTime > 5.0f) idleTime = 0.0f;
    difficulty.refillPool(idleTime);
}

void TableModel::dealDesk(std::vector<Card> cards, const std::set<int>& coveringIds, bool keyed) {
    table = std::move(cards);
    reserved_.clear();
    deskWasteStart_ = waste_.size();
    std::set<int> dealtIds;
    for (const auto& card : table) dealtIds.insert(card->data.id);
    size_t coverCount = 0;
    for (const auto& card : table) {
        auto& cover = card->covers;
        cover.erase(std::remove_if(cover.begin(), cover.end(), [&](int id) { return dealtIds.count(id) == 0; }),
                    cover.end());
        coverCount += cover.size();
    }
    // Room for what play records and turns up: each cover is lifted once before an undo lays it back.
    undoCards_.reserve(undoCards_.size() + coverCount);
    turnedUp_.reserve(table.size());
    shuffled_.reserve(table.size());
    unrecorded_.reserve(table.size());
    freeNums_.reserve(kMaxSearchNums);
    bombNums_.reserve(kMaxSearchNums);
    keysLeft = 0;
    if (!keyed) return;
    for (const auto& card : table) {
        if (coveringIds.count(card->data.id) != 0) continue;
        card->hasKey = true;
        keysLeft += 1;
    }
}

bool TableModel::canPlay(const TableCard& card) const {
    if (waste_.empty()) return false;
    return canPlayOn(card.data, waste_.back()->data);
}

bool TableModel::hasPlayableCard() const {
    return std::any_of(table.begin(), table.end(), [this](const Card& c) { return c->isUncovered() && canPlay(*c); });
}

bool TableModel::isOnTable(const TableCard* card) const {
    return std::any_of(table.begin(), table.end(), [card](const Card& c) { return c.get() == card; });
}

TableCard* TableModel::findPlayableCards() {
    playable.clear();
    for (const auto& card : table) {
        const CardData& d = card->data;
        if (!card->isUncovered() || d.sandglass != 0) continue;
        if (canPlay(*card) || d.type == CardType::MoleRemove || d.type == CardType::Windmill) {
            playable.push_back(card);
            if (currentLevel == 1) return card.get();
        }
    }
    return playable.empty() ? nullptr : playable.back().get();
}

TableCard* TableModel::findUncoveredBombCard() const {
    for (const auto& card : table) {
        if (card->isUncovered() && card->data.bomb > 0) return card.get();
    }
    return nullptr;
}

void TableModel::eraseFromTable(const TableCard* card) {
    const auto same = [card](const Card& c) { return c.get() == card; };
    table.erase(std::remove_if(table.begin(), table.end(), same), table.end());
    reserved_.erase(std::remove_if(reserved_.begin(), reserved_.end(), same), reserved_.end());
}

int TableModel::revealSuit() const {
    int suit = engine::rand() % 4;
    const auto isSuit = [](int s) { return s >= 0 && s < 4; };
    if (suitHelp.questSuit) {
        const int quest = suitHelp.questSuit();
        if (isSuit(quest) && engine::rand() % 100 <= 38) suit = quest;
    }
    const auto bottle = std::find_if(table.begin(), table.end(), [](const Card& c) {
        return c->isUncovered() && c->data.type == CardType::Bottle;
    });
    if (bottle != table.end() && suitHelp.wantedSuitOf) {
        const int wanted = suitHelp.wantedSuitOf(**bottle);
        // 5 points more each retry; the sum is kept from overflowing on a huge stored count.
        const long long chance = 5LL * difficulty.playTimes + 35;
        if (isSuit(wanted) && engine::rand() % 100 < chance) suit = wanted;
    }
    return suit;
}

const std::vector<TableCard*>& TableModel::reveal(int leavingId, std::vector<std::weak_ptr<TableCard>>& uncoveredFrom) {
    std::vector<TableCard*>& turnedUp = turnedUp_;
    turnedUp.clear();
    for (const auto& k : table) {
        auto& cover = k->covers;
        const auto it = std::find(cover.begin(), cover.end(), leavingId);
        if (it == cover.end()) continue;
        cover.erase(it);
        uncoveredFrom.push_back(k);
        if (!cover.empty()) continue;
        if (k->isPlainSuit() && k->data.num == -1) {
            const int number = getFieldNum(true);
            k->setNumberAndSuit(number, revealSuit());
        }
        turnedUp.push_back(k.get());
    }
    // A reserved card keeps its covers true too, so an undo that brings it back finds them right.
    for (const auto& k : reserved_) {
        auto& cover = k->covers;
        const auto it = std::find(cover.begin(), cover.end(), leavingId);
        if (it == cover.end()) continue;
        cover.erase(it);
        uncoveredFrom.push_back(k);
    }
    return turnedUp;
}

void TableModel::pushWaste(const Card& card) {
    waste_.push_back(card);
    undoStarts_.push_back(undoCards_.size());
}

void TableModel::popUndoRecord() {
    undoCards_.erase(undoCards_.begin() + static_cast<long>(undoStarts_.back()), undoCards_.end());
    undoStarts_.pop_back();
}

TableModel::Play TableModel::playToWaste(const Card& card) {
    const int id = card->data.id;
    eraseFromTable(card.get());
    const bool tableEmptied = isCleared();
    // A card a special card played while still covered never got its number.
    if (card->isPlainSuit() && card->data.num == -1) card->setNumberAndSuit(getFieldNum(true), engine::rand() % 4);
    // Its record is the one the reveal fills, at the end of the list.
    pushWaste(card);
    const std::vector<TableCard*>& turnedUp = reveal(id, undoCards_);
    return Play{waste_.size() - 1, tableEmptied, combo, turnedUp};
}

const std::vector<TableCard*>& TableModel::removeFromTable(const TableCard* card) {
    unrecorded_.clear();
    // Read first: the erase may free the card.
    const int id = card->data.id;
    eraseFromTable(card);
    return reveal(id, unrecorded_);
}

void TableModel::reserve(const Card& card) {
    // A copy: `card` may be an element of the table, which the erase moves.
    const Card taken = card;
    if (!taken || isReserved(taken.get()) || !isOnTable(taken.get())) return;
    table.erase(std::find(table.begin(), table.end(), taken));
    reserved_.push_back(taken);
}

const std::vector<TableCard*>& TableModel::releaseReserved(const TableCard* card) {
    if (!isReserved(card)) {
        turnedUp_.clear();
        return turnedUp_;
    }
    return removeFromTable(card);
}

bool TableModel::isReserved(const TableCard* card) const {
    return std::any_of(reserved_.begin(), reserved_.end(), [card](const Card& c) { return c.get() == card; });
}

bool TableModel::replaceOnTable(const TableCard* old, const Card& with) {
    const auto it = std::find_if(table.begin(), table.end(), [old](const Card& c) { return c.get() == old; });
    if (it == table.end() || !with) return false;
    with->covers = (*it)->covers;
    with->hasKey = (*it)->hasKey;
    with->origin = (*it)->origin;
    // An undo of a play that uncovered the old card must cover its successor again.
    for (auto& weak : undoCards_)
        if (weak.lock().get() == old) weak = with;
    *it = with;
    return true;
}

void TableModel::countMove() {
    tableMoves += 1;
    combo += 1;
}

size_t TableModel::insertIntoStock(const Card& card) {
    const size_t k = stock.empty() ? 0 : static_cast<size_t>(engine::rand()) % stock.size();
    stock.insert(stock.begin() + static_cast<long>(k), card);
    return k;
}

TableModel::Card TableModel::drawFront() {
    if (stock.empty()) return nullptr;
    combo = 0;
    Card front = stock.front();
    if (front->data.num < 0 && front->isPlainSuit()) {
        const int number = scriptedDrawNumber(getFieldNum(false));
        front->setNumberAndSuit(number, engine::rand() % 4);
    }
    stock.erase(stock.begin());
    return front;
}

void TableModel::putOnWaste(const Card& card) { pushWaste(card); }

TableModel::Card TableModel::takeStockFront() {
    if (stock.empty()) return nullptr;
    Card front = stock.front();
    stock.erase(stock.begin());
    return front;
}

TableModel::Card TableModel::spendWasteTop() {
    if (waste_.empty()) return nullptr;
    Card top = waste_.back();
    waste_.pop_back();
    popUndoRecord();
    return top;
}

bool TableModel::canUndo() const {
    if (waste_.size() < 2) return false;
    const CardOrigin origin = waste_.back()->origin;
    if (origin == kOriginTable) return waste_.size() > deskWasteStart_;
    return origin == kOriginStock;
}

TableModel::Card TableModel::undoTablePlay(std::vector<TableCard*>& coveredAgain) {
    if (waste_.size() <= deskWasteStart_ || waste_.back()->origin != kOriginTable) return nullptr;
    Card card = waste_.back();
    if (combo > 0) combo -= 1;
    if (tableMoves > 0) tableMoves -= 1;
    // Only cards still on the table are covered again; a card of an earlier desk is gone.
    for (size_t k = undoStarts_.back(); k < undoCards_.size(); ++k) {
        const Card other = undoCards_[k].lock();
        if (!other || !isOnTable(other.get())) continue;
        other->covers.push_back(card->data.id);
        if (other->covers.size() == 1) coveredAgain.push_back(other.get());
    }
    // A card a special card played while another still lay on it goes back under that card;
    // the covers of cards gone from the table for good are dropped, or it would never come free.
    auto& own = card->covers;
    own.erase(std::remove_if(own.begin(), own.end(), [this](int id) { return !holdsId(id); }), own.end());
    waste_.pop_back();
    popUndoRecord();
    return card;
}

bool TableModel::holdsId(int id) const {
    const auto same = [id](const Card& c) { return c->data.id == id; };
    return std::any_of(table.begin(), table.end(), same) || std::any_of(reserved_.begin(), reserved_.end(), same);
}

TableModel::Card TableModel::undoDraw() {
    if (waste_.size() < 2) return nullptr;
    Card card = waste_.back();
    waste_.pop_back();
    popUndoRecord();
    stock.insert(stock.begin(), card);
    return card;
}

int TableModel::getFieldNum(bool forReveal) {
    // Into lists kept with the model: a number is chosen on every draw and reveal.
    collectNums(table, false, freeNums_);
    collectNums(table, true, bombNums_);
    return difficulty.getFieldNum(forReveal, freeNums_, bombNums_);
}

std::vector<int> TableModel::getFreeCardNums() const {
    std::vector<int> nums;
    collectNums(table, false, nums);
    return nums;
}

std::vector<int> TableModel::getBombCardNums() const {
    std::vector<int> nums;
    collectNums(table, true, nums);
    return nums;
}

const std::vector<TableCard*>& TableModel::shuffledFreeCards(bool (*fits)(const TableCard&)) {
    shuffled_.clear();
    for (const auto& card : table) {
        if (!card->isUncovered() || !card->isPlainSuit() || card->data.num < 0 || !fits(*card)) continue;
        const size_t n = shuffled_.empty() ? 1 : shuffled_.size();
        shuffled_.insert(shuffled_.begin() + static_cast<long>(static_cast<size_t>(engine::rand()) % n), card.get());
    }
    return shuffled_;
}

int TableModel::scriptedDrawNumber(int drawn) const {
    const bool firstDraw = waste_.empty();
    switch (currentLevel) {
        case 1: return firstDraw ? 5 : drawn;
        case 2:
            if (stock.size() == 1) return 7;
            return stock.size() == 2 || firstDraw ? 12 : drawn;
        case 3: return firstDraw ? 9 : drawn;
        case 11:
        case 23: return firstDraw ? 1 : drawn;
        case 501: return firstDraw ? 6 : drawn;
        default: return drawn;
    }
}

}  // namespace peaks::cardgame
