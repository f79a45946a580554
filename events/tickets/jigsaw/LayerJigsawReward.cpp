#include <string>

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "core/ui/PopupArbiter.h"
#include "engine/ui/Text.h"
#include "eventkit/EventSounds.h"
#include "eventkit/PaperIcons.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/JigsawShop.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "home/rewards/RewardPopups.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::tickets {

namespace {
constexpr const char* kTable = "loudspeaker_flower_sale.csv";
constexpr int kTitleRow = 9, kTextRow = 11, kClaimRow = 10;

// Opens the milestone's reward popup; the popup flies and grants its rewards. Over the jigsaw
// screen it is the screen's own and opens at once (the screen itself holds the scene's arbiter);
// with the screen gone it waits its turn.
void openMilestone(engine::Node* scene, const Jigsaw::Milestone* m, bool overScreen) {
    if (scene == nullptr || m == nullptr) return;
    auto open = [scene, m]() -> engine::Node* {
        if (m->chest) {
            auto* chest = home::LayerChestReward2::create();
            if (chest == nullptr) return nullptr;
            for (const auto& r : m->rewards) chest->addRewardItem(r[0], r[1]);
            scene->addChild(chest, 0);
            return chest;
        }
        auto* popup = home::LayerReward3::create();
        if (popup == nullptr) return nullptr;
        for (const auto& r : m->rewards) popup->addRewardItem(r[0], r[1], {-1000, -1000});
        scene->addChild(popup, 0);
        return popup;
    };
    if (overScreen) open();
    else ui::PopupArbiter::of(scene)->request(open);
}
}  // namespace

bool LayerJigsawReward::init() {
    if (!PopupScreen::init()) return false;
    loadJigsawPictures();
    playEffect(eventkit::kPopupOpenSound);
    if (!openPopup(pool::jigsaw_reward_csb, kOpenTo)) return false;
    engine::Node* panel = child({pool::panel_frame});
    setLabelText(child<engine::ui::Text>(panel, {pool::title_text}), LangTables::getString(kTable, kTitleRow));
    setLabelText(child<engine::ui::Text>(panel, {pool::description_text}), LangTables::getString(kTable, kTextRow));
    holder_ = child(panel, {pool::quest_reward_holder});
    const Jigsaw::Reward r = Jigsaw::faceReward();
    if (holder_ != nullptr && r.item >= 0)
        if (engine::Node* icon = eventkit::paperGlowIcon(r.item, r.amount, 0)) holder_->addChild(icon);
    claim_ = onButton(panel, {pool::action_button}, [this] { onClaim(); });
    setLabelText(textChild(claim_), LangTables::getString(kTable, kClaimRow));
    return true;
}

void LayerJigsawReward::onClaim() {
    engine::Node* scene = getParent();
    const Jigsaw::Claim c = Jigsaw::claim();
    if (c.piece >= 0) {
        auto* screen = dynamic_cast<LayerJigsaw*>(scene ? scene->getChildByName(getPoolString(pool::jigsaw_layer)) : nullptr);
        // The piece is the model's already; an open screen only shows it arrive.
        if (screen == nullptr) {
            openMilestone(scene, c.milestone, false);
        } else {
            screen->revealPiece(c.piece, {});
            // Timed on the scene, so a screen closed during the reveal still leaves the milestone paid.
            ui::afterDelay(scene, LayerJigsaw::kRevealSeconds, [scene, m = c.milestone] {
                openMilestone(scene, m, scene->getChildByName(getPoolString(pool::jigsaw_layer)) != nullptr);
            });
        }
    } else if (c.reward.item >= 0 && c.reward.item != Jigsaw::kItemPiece && scene != nullptr) {
        playEffect(sfx::browser_accessiblequickly_rel_lift);
        const engine::Vec2 from = holder_ ? holder_->convertToWorldSpace({0, 0}) : engine::Vec2{640, 360};
        if (c.reward.item == Jigsaw::kItemCoins)
            ItemCoinsCount::showCoinsEffect(scene, from, ItemCoinsCount::state().endPos, c.reward.amount);
        else
            ItemManager::showItemEffect(c.reward.item, scene, from, ItemCoinsCount::state().endPos, c.reward.amount, 0.6f);
    }
    // With the last die spent the shop comes, so the player can go on.
    if (close([scene] {
            if (Jigsaw::dice() > 0) Jigsaw::show3dDice();
            else openJigsawShop(scene);
        }))
        playEffect(eventkit::kPopupCloseSound);
}

}  // namespace peaks::tickets
