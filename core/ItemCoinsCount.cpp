#include "core/ItemCoinsCount.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GameState.h"
#include "core/ItemManager.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/TextWarmUp.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/ActionTimeline.h"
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
struct FlightCredit : engine::Ref {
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
    // A flying coin shows the coin layout, built once with its spin.
    bool init(bool withLook) {
        if (!Node::init()) return false;
        if (!withLook) return true;
        const std::string coinFile = getPoolString(kSlotCoinLayout);
        if (Node* look = engine::CSLoader::createNode(coinFile)) {
            addChild(look);
            look_ = look;
            spin_ = engine::CSLoader::createTimeline(coinFile);
        }
        return true;
    }
    ~CoinLanding() override {
        if (!landed_ && credit_) credit_->take(share_);
    }
    void start(FlightCredit* credit, int share) {
        credit_ = credit;
        share_ = share;
        landed_ = false;
        if (look_ && spin_) {
            look_->stopAllActions();
            look_->runAction(spin_.get());
            spin_->gotoFrameAndPlay(0, 11, true);
        }
    }
    void land() {
        if (landed_) return;
        landed_ = true;
        credit_->take(share_);
        credit_ = nullptr;
        postChange();
    }
    void onExit() override {
        Node::onExit();
        if (!landed_) {
            landed_ = true;
            const int shown = credit_->take(share_);
            credit_ = nullptr;
            if (shown > 0) postChange();
        }
    }

private:
    engine::RefPtr<FlightCredit> credit_;
    engine::RefPtr<Node> look_;
    engine::RefPtr<engine::ActionTimeline> spin_;
    int share_ = 0;
    bool landed_ = true;
};

// Coins and credits of finished flights, kept for the process so a flight builds nothing once
// a few have flown. A coin is free once off its parent (removed when landed, or its parent gone);
// a credit once no coin holds it.
struct CoinFlights {
    // Eight flights at once; more than that build their coins for the one flight.
    static constexpr size_t kMaxFlights = 8;
    std::vector<engine::RefPtr<CoinLanding>> coins, closers;
    std::vector<engine::RefPtr<FlightCredit>> credits;
    CoinFlights() {
        coins.reserve(kMaxFlights * kCoins);
        closers.reserve(kMaxFlights);
        credits.reserve(kMaxFlights);
    }
    static CoinLanding* take(std::vector<engine::RefPtr<CoinLanding>>& kept, bool withLook) {
        for (auto& c : kept) {
            if (c->getParent() != nullptr) continue;
            c->stopAllActions();
            return c.get();
        }
        auto* made = engine::createWithInit<CoinLanding>(withLook);
        if (made != nullptr && kept.size() < kept.capacity()) kept.emplace_back(made);
        return made;
    }
    // One flight's coins made ahead, so the first coins a scene flies build nothing either.
    void prepare() {
        while (coins.size() < static_cast<size_t>(kCoins))
            if (auto* made = engine::createWithInit<CoinLanding>(true)) coins.emplace_back(made);
            else return;
        if (closers.empty())
            if (auto* made = engine::createWithInit<CoinLanding>(false)) closers.emplace_back(made);
        if (credits.empty()) {
            credits.emplace_back(new FlightCredit());
            credits.back()->release();
        }
    }
    FlightCredit* credit() {
        for (auto& c : credits) {
            if (c->getReferenceCount() != 1) continue;
            c->left = 0;
            return c.get();
        }
        auto* made = new FlightCredit();
        if (credits.size() < credits.capacity()) {
            credits.emplace_back(made);
            made->release();
        } else {
            made->autorelease();
        }
        return made;
    }
};

CoinFlights& flights() { return gameState<CoinFlights>(); }

FlightCredit* holdBack(int coins) {
    FlightCredit* credit = flights().credit();
    credit->left = coins;
    gCoinsInFlight += coins;
    return credit;
}

void flyCoins(Node* parent, const Vec2& start, const Vec2& end, int amount, FlightCredit* credit);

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
    // Held while the coins are handed out, so the credit is not reused under them.
    engine::RefPtr<FlightCredit> credit = holdBack(parent && amount > 0 ? static_cast<int>(after - before) : 0);
    addCount(amount);
    flyCoins(parent, start, end, amount, credit.get());
}

void ItemCoinsCount::showCreditedCoins(Node* parent, const Vec2& start, const Vec2& end, int amount) {
    engine::RefPtr<FlightCredit> credit = holdBack(parent && amount > 0 ? std::min(amount, count()) : 0);
    postChange();
    flyCoins(parent, start, end, amount, credit.get());
}

namespace {
void flyCoins(Node* parent, const Vec2& start, const Vec2& end, int amount, FlightCredit* credit) {
    if (!parent) return;
    playEffect(sfx::browser_accessiblequickly_pro_terrific);
    float longestDelay = 0;
    for (int i = 0; i < kCoins; ++i) {
        CoinLanding* coin = CoinFlights::take(flights().coins, true);
        if (coin == nullptr) continue;
        parent->addChild(coin, kCoinZ);
        coin->start(credit, amount / kCoins);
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
    CoinLanding* rest = CoinFlights::take(flights().closers, false);
    if (rest == nullptr) return;
    parent->addChild(rest, 0);
    rest->start(credit, amount % kCoins);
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
    flights().prepare();
    state().endPos = placeholder->convertToWorldSpace(kIconOffset);
    observeNotice(this, notice::gold_count_change, [this] { refreshView(); });
}

void ItemCoinsCount::refreshView() {
    setLabelString(label_.get(), formatThousands(std::max(0, count() - gCoinsInFlight)));
}

std::function<void()> ItemCoinsCount::glyphsStep() const {
    auto* text = dynamic_cast<engine::ui::Text*>(label_.get());
    // A bitmap font's glyphs are its sheet's.
    if (text == nullptr) return [] {};
    return ui::labelGlyphsStep(text, formatThousands(1234567890));
}

void ItemCoinsCount::onButtonTouch(engine::ui::Widget::TouchEventType type) {
    if (type == engine::ui::Widget::TouchEventType::ENDED) postNotice(notice::show_coins_store);
}

}  // namespace peaks
