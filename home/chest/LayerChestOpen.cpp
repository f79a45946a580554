/*
 * Runs the reward chest from the closed box to the payout. init rolls the three rewards and puts
 * their icons in the slots, setChestType brings in the moving chest and reveals the button, the
 * first tap opens the chest, and the second pays out and removes the layer. The opened flag tells
 * the two taps apart. The button stays hidden until setChestType has been called and its delays
 * have run.
 */
#include "home/chest/LayerChestOpen.h"

#include <string>

#include "core/ItemCoinsCount.h"
#include "core/ItemManager.h"
#include "core/LabelText.h"
#include "core/NodeCsbEffect.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/layout/ActionTimeline.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"
#include "home/Skeletons.h"
#include "engine/ui/Button.h"
#include "home/SceneHome.h"

namespace peaks::home {

namespace {
constexpr PoolSlot kSlotFile = pool::chest_opening_csb, kSlotPanel = pool::panel_frame, kSlotButton = pool::touch_button, kSlotHolder = pool::chest_slot_, kSlotSlots = pool::chest_reward_row,
              kSlotSlotPrefix = pool::chest_reward_slot_, kSlotIconHolder = pool::face_panel, kSlotEffectHolder = pool::chest_effect_holder, kSlotBurst = pool::burst_csb;
constexpr int kOpenTextId = 35, kCollectTextId = 36;
constexpr float kCoinTargetShift = 84;
}  // namespace

bool LayerChestOpen::init() {
    if (!ui::PopupScreen::init() || !openPopup(kSlotFile, 20)) return false;
    panel_ = child({kSlotPanel});
    holder_ = child(panel_, {kSlotHolder});
    button = onButton(panel_, {kSlotButton}, [this] { onTap(); });
    if (button != nullptr) button->setVisible(false);
    setLabelText(textChild(button), kOpenTextId);

    auto& random = engine::RandomSource::get();
    // The middle slot holds one item. A first roll of 13 gives 13 % 5 + 2 = 5; in 20 of 100 cases
    // the second roll replaces it with item 0 or 1.
    int item = random.next() % 5 + 2;
    if (random.next() % 100 <= 19) item = random.next() % 2;
    rewards[1] = {item, 1};
    // The outer slots hold coins from 1000 to 1450 in steps of 50: a roll of 37 gives 7 * 50 +
    // 1000 = 1350.
    rewards[0] = {kItemCoins, random.next() % 10 * 50 + 1000};
    rewards[2] = {kItemCoins, random.next() % 10 * 50 + 1000};

    engine::Node* row = child(panel_, {kSlotSlots});
    for (int i = 0; i < 3; ++i) {
        slots_[i] = row != nullptr ? row->getChildByName(getPoolString(kSlotSlotPrefix) + std::to_string(i + 1)) : nullptr;
        engine::Node* iconHolder = poolChild(slots_[i], kSlotIconHolder);
        if (iconHolder == nullptr) continue;
        if (engine::Node* icon = ItemManager::getNode(rewards[i].kind, rewards[i].count, -15, false)) {
            icon->setPosition(45, 80);
            icon->setScale(0.6f);
            iconHolder->addChild(icon);
        }
    }
    return true;
}

void LayerChestOpen::setChestType(int type) {
    const bool level = type == 0;
    chest_ = createSkeleton(
        level ? "the_second/the_sadly/chest_blue.skel" : "the_second/the_rim/chest_purple.skel",
        level ? "the_second/the_sadly/chest_blue.atlas" : "the_second/the_rim/chest_purple.atlas");
    if (chest_ != nullptr && holder_ != nullptr) {
        // The moving chest takes the still picture's place.
        if (engine::Node* picture = holder_->getChildByName("picture")) picture->setVisible(false);
        chest_->setScale(0.6f);
        holder_->addChild(chest_);
        playChest("init", false);
    }
    ui::afterDelay(this, 0.5f, [this] {
        playEffect(sfx::browser_accessiblequickly_whe_young);
        playChest("whereabouts", false);
        ui::afterDelay(this, 0.9f, [this] {
            if (button != nullptr) button->setVisible(true);
            ui::afterDelay(this, 0.36667f, [this] { playChest("standby", true); });
        });
    });
}

void LayerChestOpen::playChest(const char* name, bool loop, float timeScale) {
    if (chest_ == nullptr) return;
    // The scale stays on the skeleton between animations, so it is set anew for each one.
    chest_->setTimeScale(timeScale);
    chest_->setAnimation(0, name, loop);
}

void LayerChestOpen::onTap() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (opened) payOut();
    else openChest();
}

void LayerChestOpen::burst() {
    playEffect(sfx::browser_accessiblequickly_par_wear);
    ui::LoadedLayout effect = ui::loadLayout(kSlotBurst);
    if (!effect || holder_ == nullptr) return;
    holder_->addChild(effect.node);
    effect.play(0, effect.timeline ? effect.timeline->getDuration() : 0);
    // Each burst is a new node that removes itself after two seconds, so the three of one opening
    // do not pile up.
    effect.node->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::RemoveSelf::create()));
}

void LayerChestOpen::floatSlot(int i) {
    engine::Node* slot = slots_[i];
    if (slot == nullptr) return;
    // Both loops end where they began, so the slot never drifts: the turns add up to 2 - 4 + 2 = 0
    // in 4 seconds, the moves to 0 in 3.6 seconds. The unequal lengths keep the sway from
    // repeating exactly each round.
    slot->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateBy::create(1, 2), engine::RotateBy::create(2, -4), engine::RotateBy::create(1, 2))));
    slot->runAction(engine::RepeatForever::create(engine::Sequence::create(engine::MoveBy::create(0.8f, {0, 2}),
                                                                           engine::MoveBy::create(2, {0, -4}),
                                                                           engine::MoveBy::create(0.8f, {0, 2}))));
    if (engine::Node* effects = poolChild(slot, kSlotEffectHolder)) {
        if (auto* effect = NodeCsbEffect::create()) effect->playCsbEffect("browser_accessiblequickly_jour_dump.csb", effects);
    }
}

void LayerChestOpen::openChest() {
    // Set before the button comes back, so the next tap goes to payOut.
    opened = true;
    if (button != nullptr) button->setVisible(false);
    // Must come before the steps below, as it drops the actions already running on this layer.
    stopAllActions();
    playChest("oppen1", false, 1.3f);
    playEffect(sfx::browser_accessiblequickly_roa_ai);
    // The bursts and floats of the three slots, one after another.
    ui::afterDelay(this, 0.7f, [this] { burst(); });
    // Each slot starts to float a third of a second after its burst: 0.7 and 1.03, 1.57 and 1.9,
    // 2.4 and 2.73.
    ui::afterDelay(this, 0.7f + 1 / 3.0f, [this] { floatSlot(0); });
    ui::afterDelay(this, 1.5666667f, [this] { burst(); });
    ui::afterDelay(this, 1.9f, [this] { floatSlot(1); });
    ui::afterDelay(this, 2.4f, [this] { burst(); });
    ui::afterDelay(this, 2.7333333f, [this] { floatSlot(2); });
    // At the 1.3 speed of the opening animation this is 0.2 seconds of its own time, as 0.2 / 1.3
    // = 0.1538. The nested delays add up to about 2.41 seconds before the button returns.
    ui::afterDelay(this, 0.15384616f, [this] {
        layout_.play(30, 196);
        ui::afterDelay(this, 0.7179462f, [this] {
            playChest("oppen2", false);
            ui::afterDelay(this, 0.76667f, [this] {
                playChest("oppen2", false);
                ui::afterDelay(this, 0.76667f, [this] {
                    if (button != nullptr) button->setVisible(true);
                    setLabelText(textChild(button), kCollectTextId);
                    playChest("box", true);
                });
            });
        });
    });
}

void LayerChestOpen::payOut() {
    // Stops a second tap from paying the rewards again while the layer plays its exit.
    if (button != nullptr) button->setEnabled(false);
    int coins = 0;
    // Coins are summed so that one flight carries them, for example 1350 + 1200 = 2550; the item
    // is granted at once.
    for (const Item& reward : rewards) {
        if (reward.kind == kItemCoins) coins += reward.count;
        else ItemManager::addReward(reward.kind, reward.count);
    }
    // The flight belongs to the scene: this layer leaves before the coins land.
    engine::Node* scene = getParent();
    if (scene != nullptr) {
        engine::Vec2 end = ItemCoinsCount::state().endPos;
        // On the home scene the coins fly to its own coin place, taken in world space; elsewhere
        // the stored end position is used.
        if (SceneHome::instance != nullptr && SceneHome::instance == scene) {
            if (engine::Node* place = SceneHome::instance->iconPlace(HomeIcon::Coins))
                end = place->getParent()->convertToWorldSpace(place->getPosition()) - engine::Vec2(kCoinTargetShift, 0);
        }
        ItemCoinsCount::showCoinsEffect(scene, engine::Vec2(640, 360), end, coins);
    } else {
        // With no parent there is nothing to show a flight in, so the coins go straight onto the
        // count.
        ItemCoinsCount::addCount(coins);
    }
    layout_.play(300, 320);
    // Removal waits a third of a second to leave the closing frames time to play.
    runAction(engine::Sequence::create(engine::DelayTime::create(1 / 3.0f), engine::RemoveSelf::create()));
}

}  // namespace peaks::home
