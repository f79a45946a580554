#include "core/ItemCoinsCount.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/GameState.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/CSLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks {

ItemCoinsCount::State& ItemCoinsCount::state() { return gameState<State>(); }

using engine::Node;
using engine::Vec2;

namespace {

constexpr int kDefaultCount = 5000;

constexpr PoolSlot kSlotCounterLayout = pool::coin_counter_csb;
constexpr PoolSlot kSlotCounterButton = pool::widget_button;
constexpr PoolSlot kSlotCoinLayout = pool::coin_csb;

constexpr int kCoins = 12;
constexpr float kFlightSecs = 1.5f;
constexpr int kCoinZ = 11;
// The coin icon sits left of the number.
const Vec2 kIconOffset(-84, 0);

// Coins already stored but still flying: the counters show the balance less these, so they
// count up as the coins land.
int gCoinsInFlight = 0;

void postChange() { postNotice(notice::gold_count_change); }

// The coins of one flight still to be shown; landings take from it in turn.
struct FlightCredit {
    int left = 0;
    int take(int n) {
        const int m = std::clamp(n, 0, left);
        left -= m;
        gCoinsInFlight = std::max(0, gCoinsInFlight - m);
        return m;
    }
};

// A coin (or the flight's closing helper) carrying its share of what the counters show.
// Landing shows the share; leaving the scene before that (parent removed, scene replaced)
// shows it at once, and so does being destroyed off the scene.
class CoinLanding : public Node {
public:
    bool init(std::shared_ptr<FlightCredit> credit, int share) {
        if (!Node::init()) return false;
        credit_ = std::move(credit);
        share_ = share;
        return true;
    }
    ~CoinLanding() override {
        if (!landed_) credit_->take(share_);
    }
    void land() {
        if (landed_) return;
        landed_ = true;
        credit_->take(share_);
        postChange();
    }
    void onExit() override {
        Node::onExit();
        if (!landed_) {
            landed_ = true;
            if (credit_->take(share_) > 0) postChange();
        }
    }

private:
    std::shared_ptr<FlightCredit> credit_;
    int share_ = 0;
    bool landed_ = false;
};

std::shared_ptr<FlightCredit> holdBack(int coins) {
    auto credit = std::make_shared<FlightCredit>();
    credit->left = coins;
    gCoinsInFlight += coins;
    return credit;
}

void flyCoins(Node* parent, const Vec2& start, const Vec2& end, int amount, const std::shared_ptr<FlightCredit>& credit);

void setLabelString(Node* label, const std::string& text) {
    if (auto* t = dynamic_cast<engine::ui::Text*>(label)) t->setString(text);
    else if (auto* b = dynamic_cast<engine::ui::TextBMFont*>(label)) b->setString(text);
}

}  // namespace

int ItemCoinsCount::count() { return std::max(0, getIntValue(keys::gold_count, kDefaultCount)); }

void ItemCoinsCount::addCount(int n) {
    const long long next = static_cast<long long>(count()) + n;
    setIntValue(keys::gold_count, static_cast<int>(std::clamp<long long>(next, 0, INT_MAX)));
    postChange();
}

void ItemCoinsCount::showCoinsEffect(Node* parent, const Vec2& start, const Vec2& end, int amount) {
    // Stored before anything flies; the counters hold back what is in the air.
    const int before = count();
    const long long after = std::min<long long>(static_cast<long long>(before) + amount, INT_MAX);
    auto credit = holdBack(parent && amount > 0 ? static_cast<int>(after - before) : 0);
    addCount(amount);
    flyCoins(parent, start, end, amount, credit);
}

void ItemCoinsCount::showCreditedCoins(Node* parent, const Vec2& start, const Vec2& end, int amount) {
    auto credit = holdBack(parent && amount > 0 ? std::min(amount, count()) : 0);
    postChange();
    flyCoins(parent, start, end, amount, credit);
}

namespace {
void flyCoins(Node* parent, const Vec2& start, const Vec2& end, int amount, const std::shared_ptr<FlightCredit>& credit) {
    if (!parent) return;
    playEffect(sfx::browser_accessiblequickly_pro_terrific);
    const std::string coinFile = getPoolString(kSlotCoinLayout);
    float longestDelay = 0;
    for (int i = 0; i < kCoins; ++i) {
        auto* coin = engine::createWithInit<CoinLanding>(credit, amount / kCoins);
        if (Node* look = engine::CSLoader::createNode(coinFile)) {
            coin->addChild(look);
            if (auto* timeline = engine::CSLoader::createTimeline(coinFile)) {
                look->runAction(timeline);
                timeline->gotoFrameAndPlay(0, 11, true);
            }
        }
        parent->addChild(coin, kCoinZ);
        coin->setRotation(static_cast<float>(engine::rand() % 360));
        coin->setPosition(start);
        coin->setVisible(false);
        engine::BezierConfig path;
        path.controlPoint1 = ItemManager::getCurvePointUp(start, end);
        path.controlPoint2 = ItemManager::getCurvePointUp(start, end);
        path.endPosition = end;
        const float delay = static_cast<float>(i) * 0.04f + static_cast<float>(engine::rand() % 3) * 0.02f;
        longestDelay = std::max(longestDelay, delay);
        const bool first = i == 0;
        coin->runAction(engine::Sequence::create(
            engine::Show::create(), engine::DelayTime::create(delay), engine::BezierTo::create(kFlightSecs, path),
            engine::CallFunc::create([coin, first] {
                coin->land();
                if (first) playEffect(sfx::browser_accessiblequickly_nor_guess);
            }),
            engine::RemoveSelf::create()));
    }
    auto* rest = engine::createWithInit<CoinLanding>(credit, amount % kCoins);
    parent->addChild(rest, 0);
    rest->runAction(engine::Sequence::create(engine::DelayTime::create(longestDelay + 0.1f + kFlightSecs),
                                             engine::CallFunc::create([rest] { rest->land(); }),
                                             engine::RemoveSelf::create()));
}
}  // namespace

Vec2 ItemCoinsCount::getCurvePointUp(const Vec2& a, const Vec2& b) { return ItemManager::getCurvePointUp(a, b); }

ItemCoinsCount::~ItemCoinsCount() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool ItemCoinsCount::init() { return Node::init(); }

void ItemCoinsCount::bindIconNode(Node* placeholder, Node* parent) {
    if (!placeholder) return;
    if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(kSlotCounterLayout))) {
        placeholder->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    if (parent) parent->addChild(this);
    if (auto* button = placeholder->getChildByName<engine::ui::Widget*>(getPoolString(kSlotCounterButton))) {
        if (auto* plain = dynamic_cast<engine::ui::Button*>(button)) plain->setPressLookEnabled(false);
        button->setTouchEnabled(true);
        // The button may outlive this node, so its callback holds nothing of it.
        button->addTouchEventListener([](engine::Ref*, engine::ui::Widget::TouchEventType type) { onButtonTouch(type); });
        label_ = button->getChildByName("Text");
    }
    refreshView();
    state().endPos = placeholder->convertToWorldSpace(kIconOffset);
    observeNotice(this, notice::gold_count_change, [this] { refreshView(); });
}

void ItemCoinsCount::refreshView() {
    setLabelString(label_.get(), formatThousands(std::max(0, count() - gCoinsInFlight)));
}

void ItemCoinsCount::onButtonTouch(engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) postNotice(notice::show_coins_store);
}

}  // namespace peaks
