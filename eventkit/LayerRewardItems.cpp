/*
 * Collects reward counts by kind, shows an icon for each on the panel and flies a copy of it
 * towards the home scene's coins. init comes first, then addRewardItem calls, then show once the
 * popup has a parent. show starts fly after a delay, and the last copy's end reaches endStep,
 * which grants all the counts and closes the popup. The counts stay in counts_ until then, and
 * icons_ and copies_ share their indexes.
 */
#include "eventkit/LayerRewardItems.h"

#include <climits>

#include "core/HomeHooks.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/ui/Text.h"
#include "eventkit/PaperIcons.h"
#include "home/SceneHome.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::eventkit {

namespace {
constexpr int kOpenTo = 20, kTitleText = 17, kCopyZ = 5;
constexpr float kDrop = 20, kIconScale = 0.7f, kSingleScale = 1.3f, kEndScale = 0.3f;
constexpr float kFlightDelay = 1, kStagger = 0.1f, kFlight = 1, kCoinShift = 84, kAmountShift = 5;
// Kinds index counts_ directly, so this range check must come before the access.
bool validKind(int item) { return item >= 0 && item <= kItemLast; }
}  // namespace

LayerRewardItems::~LayerRewardItems() {
    // Gone before the last flight ended: the copies leave with it and grant nothing.
    for (auto& copy : copies_) {
        // The copies are children of the popup's parent, so they would outlive the popup, and
        // their actions hold its pointer for the call to endStep.
        copy->stopAllActions();
        copy->removeFromParent();
    }
}

bool LayerRewardItems::init() {
    if (!PopupScreen::init()) return false;
    playEffect(sfx::browser_accessiblequickly_bec_clause);
    if (!openPopup(pool::reward_items_popup_csb, kOpenTo)) return false;
    panel_ = child({pool::panel_frame, pool::panel});
    // Pictures carry no words: the title is the text over its art in every language.
    if (auto* title = textChild(child(panel_, {pool::title_picture}))) setLabelText(title, kTitleText);
    return true;
}

void LayerRewardItems::addRewardItem(int item, int count) {
    if (!validKind(item)) return;
    // The sum is made in long long so that it can be clamped to the int range instead of
    // overflowing.
    const long long next = static_cast<long long>(counts_[static_cast<size_t>(item)]) + count;
    counts_[static_cast<size_t>(item)] = static_cast<int>(next > INT_MAX ? INT_MAX : (next < INT_MIN ? INT_MIN : next));
}

int LayerRewardItems::count(int item) const { return validKind(item) ? counts_[static_cast<size_t>(item)] : 0; }

// Up to six rewards form one centred row: with spacing 120, four stand at -180, -60, 60 and 180.
// An even n shifts by half a spacing, as no reward sits on the middle. From seven on, the first
// six go to the upper row and the rest below. Eight with gap 80 give -300 to 300 at y 75, then -60
// and 60 at y -75.
engine::Vec2 LayerRewardItems::slotPosition(int j, int n, int s, int g) {
    const int even = n % 2 == 0 ? s / 2 : 0;
    if (n <= kRowLength) return {static_cast<float>((j - n / 2) * s + even), 0};
    if (j < kRowLength)
        return {static_cast<float>((j - n / 2) * s + ((n - kRowLength) * s) / 2 + even), static_cast<float>(g / 2 + 35)};
    return {static_cast<float>((j - kRowLength - (n - kRowLength) / 2) * s + even), static_cast<float>(-35 - g / 2)};
}

void LayerRewardItems::show() {
    // The copies need the parent to fly in, and icons already laid out mean that show has run
    // before.
    if (panel_ == nullptr || getParent() == nullptr || !icons_.empty()) return;
    std::vector<int> kinds;
    for (int k = 0; k <= kItemLast; ++k)
        if (counts_[static_cast<size_t>(k)] > 0) kinds.push_back(k);
    const int n = static_cast<int>(kinds.size());
    for (int j = 0; j < n; ++j) {
        const int kind = kinds[static_cast<size_t>(j)], amount = counts_[static_cast<size_t>(kind)];
        engine::Node* icon = paperGlowIcon(kind, amount, kAmountShift);
        engine::Node* copy = paperGlowIcon(kind, amount, kAmountShift);
        // A kind without a picture is left out of both lists, which keeps their indexes paired.
        // Its count stays in counts_ and is still granted at the end.
        if (icon == nullptr || copy == nullptr) continue;
        icon->setScale(kIconScale);
        icon->setPosition(slotPosition(j, n, kSpacing, kRowGap) - engine::Vec2(0, kDrop));
        panel_->addChild(icon, 0, "item");
        copy->setScale(n == 1 ? kSingleScale : kIconScale);
        copy->setVisible(false);
        getParent()->addChild(copy, kCopyZ);
        icons_.push_back(icon);
        copies_.push_back(copy);
    }
    ui::afterDelay(this, kFlightDelay, [this] { fly(); });
}

void LayerRewardItems::fly() {
    engine::Node* home = getParent();
    auto* scene = dynamic_cast<home::SceneHome*>(home);
    engine::Node* coins = scene ? scene->iconPlace(HomeIcon::Coins) : nullptr;
    const engine::Vec2 t = (coins ? coins->getPosition() : engine::Vec2::ZERO) - engine::Vec2(kCoinShift, 0);
    for (size_t i = 0; i < copies_.size(); ++i) {
        engine::Node* copy = copies_[i].get();
        // The icon lives in the panel and its copy in the home node, so the start point goes
        // through world space to make the copy appear exactly over the icon.
        const engine::Vec2 p = home->convertToNodeSpace(icons_[i]->convertToWorldSpaceAR(engine::Vec2::ZERO));
        copy->setPosition(p);
        const engine::BezierConfig path{ItemManager::getCurvePoint(p, t), ItemManager::getCurvePoint(p, t), t};
        // Copy i waits 0.1 s times i and then flies for one second, so the copies land in index
        // order. With five, the last lands 1.4 s after the first began.
        copy->runAction(engine::Sequence::create(
            engine::DelayTime::create(kStagger * static_cast<float>(i)), engine::CallFunc::create([copy] {
                playEffect(sfx::browser_accessiblequickly_rel_lift);
                copy->setVisible(true);
            }),
            engine::Spawn::create(engine::BezierTo::create(kFlight, path), engine::ScaleTo::create(kFlight, kEndScale)),
            engine::CallFunc::create([this, i] { endStep(i); }), engine::RemoveSelf::create()));
    }
}

void LayerRewardItems::endStep(size_t i) {
    // Equal flight times make the copy with the highest index the last to land, so the grant
    // happens once, there.
    if (i + 1 != copies_.size()) return;
    for (int k = 0; k <= kItemLast; ++k)
        if (counts_[static_cast<size_t>(k)] > 0) ItemManager::addCount(k, counts_[static_cast<size_t>(k)]);
    counts_.fill(0);
    // The copies end their own flights now; the popup no longer takes them with it.
    copies_.clear();
    // The parent is taken before close, which may detach the popup, because the farm pass layer is
    // looked up in it afterwards.
    engine::Node* home = getParent();
    if (!close()) return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    if (auto* pass = dynamic_cast<ui::Screen*>(home ? home->getChildByName(getPoolString(pool::farm_pass_layer)) : nullptr))
        pass->refreshView();
}

}  // namespace peaks::eventkit
