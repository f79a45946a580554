/*
 * Runs the double-reward video offer and the popup that pays it out. shouldAutoShow counts the
 * asks and says when the offer is due, and the offer's watch button requests the video. reward
 * then credits the coins, removes the offer if it is still open and adds the completion popup,
 * whose two buttons both lead to collect.
 */
#include "store/video/LayerWatchVideoX2.h"

#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/LevelProgress.h"
#include "core/NodeVideoBridge.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "store/OfferTexts.h"
#include "store/StoreNames.h"

namespace peaks::store {

namespace {
constexpr int kOpenTo = 305, kLoopFrom = 65, kCloseFrom = 400, kCloseTo = 420;
constexpr int kRowTitle = 17, kRowWatch = 18, kRowDone = 20, kRowText = 21, kRowCollect = 22;
}  // namespace

bool LayerWatchVideoX2::shouldAutoShow() {
    // Asks below level 60 return before the count is touched, so they do not bring the offer
    // nearer.
    if (currentLevel() < kMinLevel) return false;
    const int asked = getIntValue(keys::watchx2, 0);
    setIntValue(keys::watchx2, asked + 1);
    // The count before this ask is tested: 12, 25 and 38 give true, which are the 13th, 26th and
    // 39th asks.
    return asked % kEvery == kEvery - 1;
}

std::string LayerWatchVideoX2::nodeName() { return getPoolString(pool::offer); }

bool LayerWatchVideoX2::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    // init still reports success when the layout does not open, but the texts, buttons and loop
    // below are skipped.
    if (!openPopup(pool::double_reward_video_offer_csb, kOpenTo)) return true;
    setCloseFrames(kCloseFrom, kCloseTo);
    // The loop waits for the opening frames: 305 / 60 is about 5.1 s, then frames 65 to 305 repeat
    // unless the popup is already closing.
    ui::afterDelay(this, static_cast<float>(kOpenTo) / 60.0f, [this] {
        if (!isClosing()) layout_.play(kLoopFrom, kOpenTo, true);
    });
    engine::Node* panel = child({pool::panel_frame});
    closeButton_ = onButton(panel, {pool::close_button}, [this] {
        if (close([] { postNotice(notice::check_show_layer); })) playEffect(kPopupCloseSound);
    });
    setTableText(child<engine::ui::Text>(panel, {pool::description_text}), kExpressTextTable, kRowTitle);
    watchButton_ = onButton(panel, {pool::node_1888x}, [] {
        playEffect(kButtonSound);
        NodeVideoBridge::requestVideo(kVideoDoubleReward);
    });
    setTableText(child<engine::ui::Text>(watchButton_, {pool::watch_caption}), kExpressTextTable, kRowWatch);
    return true;
}

void LayerWatchVideoX2Complete::reward(engine::Node* home) {
    if (home == nullptr) return;
    // Credited before any popup work, so the coins do not depend on the completion popup being
    // created or its button being pressed.
    ItemCoinsCount::addCount(LayerWatchVideoX2::kRewardCoins);
    engine::Node* offer = home->getChildByName(LayerWatchVideoX2::nodeName());
    if (offer != nullptr) offer->removeFromParent();
    if (auto* popup = LayerWatchVideoX2Complete::create()) {
        // The removed offer may be freed by now, so its pointer is just compared with null and not
        // used further.
        popup->replacedOffer_ = offer != nullptr;
        home->addChild(popup, 1, "LayerWatchVideoX2Complete");
    }
}

bool LayerWatchVideoX2Complete::init() {
    if (!PopupScreen::init()) return false;
    playEffect(kPopupOpenSound);
    if (!openPopup(pool::complete_c_csb, 20)) return true;
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    setTableText(textChild(child(panel, {pool::title_picture})), kExpressTextTable, kRowDone);
    collectButton_ = onButton(panel, {pool::action_button}, [this] { collect(); });
    setTableText(textChild(collectButton_), kExpressTextTable, kRowCollect);
    onButton(panel, {pool::close_button}, [this] { collect(); });
    setTableText(child<engine::ui::Text>(panel, {pool::status}), kExpressTextTable, kRowText, 2);
    return true;
}

void LayerWatchVideoX2Complete::collect() {
    // Taken before close, because the coins fly on the parent and not on the closing popup.
    engine::Node* parent = getParent();
    // It stands in for the queue's offer, so the queue goes on when it closes.
    const bool continues = replacedOffer_;
    if (!close([continues] {
            if (continues) postNotice(notice::check_show_layer);
        }))
        return;
    playEffect(kPopupCloseSound);
    if (parent == nullptr) return;
    const engine::Vec2 from(isWideScreen() ? 720.0f : 640.0f, 360.0f);
    // reward has already added these coins; the same amount is passed here to show their flight.
    ItemCoinsCount::showCreditedCoins(parent, from, ItemCoinsCount::state().endPos, LayerWatchVideoX2::kRewardCoins);
}

}  // namespace peaks::store
