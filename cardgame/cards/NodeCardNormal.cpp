#include "cardgame/cards/NodeCardNormal.h"

#include <cstdio>
#include <cstdlib>

#include "cardgame/LevelSession.h"
#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/CardSkeleton.h"
#include "cardgame/cards/NodeMedusaCounter.h"
#include "cardgame/table/LayerCardTable.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/RandomSource.h"
#include "engine/sprites/Sprite.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

using engine::CallFunc;
using engine::DelayTime;
using engine::Node;
using engine::RemoveSelf;
using engine::RotateBy;
using engine::Sequence;

namespace {

constexpr PoolSlot kLayout = pool::plain_csb, kContainer = pool::container, kFacePanel = pool::face_panel,
                   kBack = pool::card_back;
constexpr PoolSlot kNumber = pool::card_number, kMiniNumber = pool::card_mini_number, kSuit = pool::card_suit;
constexpr PoolSlot kWoodpecker = pool::woodpecker, kBombLayout = pool::bomb_csb, kBombBody = pool::bomb_body,
                   kAmountText = pool::bitmap_amount, kBombFuse = pool::labels_under;
constexpr PoolSlot kCoinsName = pool::coins_badge, kCoinsLayout = pool::coins_csb, kFlowersName = pool::flowers_badge,
                   kFlowersLayout = pool::flowers_csb;
constexpr PoolSlot kMedusaName = pool::medusa_badge, kShiftName = pool::shift_arrow, kShiftRedLayout = pool::shift_csb,
                   kShiftBlackLayout = pool::shift_black_csb;
constexpr PoolSlot kLockLayout = pool::lock_csb, kLockName = pool::lock_badge;
constexpr PoolSlot kTicketLayouts[NodeCardNormal::kTicketKinds] = {
    pool::ticket_merge_csb, pool::ticket_magic_pair_csb, pool::ticket_monkey_run_csb, pool::ticket_wish_wheel_csb,
    pool::ticket_treasure_express_csb};
constexpr PoolSlot kTicketNames[NodeCardNormal::kTicketKinds] = {pool::ticket_merge, pool::ticket_magic_pair,
                                                                 pool::ticket_monkey_run, pool::ticket_wish_wheel,
                                                                 pool::ticket_treasure_express};
constexpr PoolSlot kExplosionLayout = pool::explosion_csb, kFlowerEffectLayout = pool::flower_effect_csb,
                   kStoneLayout = pool::stone_csb, kWheatBlastLayout = pool::wheat_blast_csb;

const engine::Vec2 kAttachmentPlace{45.0f, 69.0f};
constexpr float kEffectLife = 1.6667f;

// The face panel's attachment named by `name`, made from a layout at the attachment place
// when the word asks for it and missing, removed when the word is 0.
Node* syncAttachment(Node* panel, const std::string& name, int word, PoolSlot layoutSlot) {
    Node* node = panel->getChildByName(name);
    if (word > 0 && !node) {
        node = cardkit::loadLayout(layoutSlot);
        if (!node) return nullptr;
        node->setName(name);
        node->setPosition(kAttachmentPlace);
        panel->addChild(node);
        cardkit::runTimeline(node, layoutSlot);
        cardkit::pose(cardkit::timelineOf(node), 0);
    } else if (word == 0 && node) {
        node->removeFromParent();
        node = nullptr;
    }
    return node;
}

// Plays a layout once on the card and lets it go.
void playCardEffect(Node* card, PoolSlot layoutSlot, int lastFrame) {
    Node* effect = cardkit::loadLayout(layoutSlot);
    if (!effect) return;
    cardkit::addForAWhile(card, effect, kEffectLife);
    cardkit::playOnce(cardkit::runTimeline(effect, layoutSlot), 0, lastFrame);
}

}  // namespace

void NodeCardNormal::initComposition() {
    loadComposition(kLayout);
    cardkit::pose(timeline, 0);
    facePanel = cardkit::asSprite(cardkit::path(layoutRoot, {kContainer, kFacePanel}));
    backPanel = cardkit::path(layoutRoot, {kContainer, kBack});
    Node* panel = getFacePanel();
    numberSprite = cardkit::asSprite(cardkit::child(panel, kNumber));
    miniNumberSprite = cardkit::asSprite(cardkit::child(panel, kMiniNumber));
    suitSprite = cardkit::asSprite(cardkit::child(panel, kSuit));
    ticketCounts.fill(0);
    lockNode = nullptr;
    lockTimeline = nullptr;
}

void NodeCardNormal::turnFront() {
    if (!coverIds.empty()) return;
    if (cardData.num == -1) setNumberAndSuit(engine::rand() % 13, engine::rand() % 4);
    cardkit::playOnce(timeline, 0, 20);
}

void NodeCardNormal::refreshView() {
    NodeCard::refreshView();
    const int t = cardData.type;
    // A locked card keeps its type 31 until it is opened, and its lock must show meanwhile.
    if (t == CardType::Locked) refreshLock();
    if (t < 0 || t > 3 || !getFacePanel()) return;
    setSuitSprite(suitSprite, t);
    refreshCornerSuits(t);
    refreshWheat();
    refreshWoodpecker();
    refreshBomb();
    refreshCoins();
    refreshFlowers();
    refreshMedusa();
    refreshShift();
    refreshLock();
    refreshTickets();
    refreshNumber();
}

void NodeCardNormal::refreshWheat() {
    Node* panel = getFacePanel();
    Node* wheat = panel->getChildByName("wheat");
    if (cardData.wheat == 1 && !wheat) {
        CardSkeleton* skeleton =
            CardSkeleton::create("the_second/the_melbourne/wheat.skel", "the_second/the_melbourne/wheat.atlas", 1.0f);
        skeleton->setAnimation("idle", true);
        skeleton->setPosition(43, 18);
        panel->addChild(skeleton, 0, "wheat");
    } else if (cardData.wheat == 0 && wheat) {
        wheat->removeFromParent();
    }
}

void NodeCardNormal::refreshWoodpecker() {
    Node* panel = getFacePanel();
    const std::string name = getPoolString(kWoodpecker);
    Node* bird = panel->getChildByName(name);
    if (cardData.woodpecker > 0 && !bird) {
        CardSkeleton* skeleton = CardSkeleton::create("the_second/the_subscript/woodpecker.skel",
                                                      "the_second/the_subscript/woodpecker.atlas", 0.9f);
        skeleton->setPosition(65, 30);
        panel->addChild(skeleton, 0, name);
        if (coverIds.empty()) skeleton->addAnimation("fly_stop", true, 0.83333f);
        else skeleton->setVisible(false);
    } else if (cardData.woodpecker == 0 && bird) {
        bird->removeFromParent();
    }
}

void NodeCardNormal::refreshBomb() {
    Node* bomb = syncAttachment(getFacePanel(), "bomb", cardData.bomb, kBombLayout);
    if (!bomb || cardData.bomb <= 0) return;
    char text[16];
    std::snprintf(text, sizeof text, "%02d", cardData.bomb);
    Node* body = cardkit::path(bomb, {kContainer, kBombBody});
    cardkit::setText(cardkit::child(body, kAmountText), text);
    if (Node* fuse = cardkit::child(body, kBombFuse)) {
        fuse->stopAllActions();
        fuse->runAction(engine::RepeatForever::create(
            Sequence::create(engine::FadeTo::create(0.1f, 100), engine::FadeTo::create(0.1f, 255))));
    }
}

void NodeCardNormal::refreshCoins() {
    syncAttachment(getFacePanel(), getPoolString(kCoinsName), cardData.coins, kCoinsLayout);
}

void NodeCardNormal::refreshFlowers() {
    Node* panel = getFacePanel();
    const std::string name = getPoolString(kFlowersName);
    const bool made = cardData.flowers > 0 && !panel->getChildByName(name);
    Node* flowers = syncAttachment(panel, name, cardData.flowers, kFlowersLayout);
    if (made && flowers) cardkit::playLoop(cardkit::timelineOf(flowers), 50, 240);
}

void NodeCardNormal::refreshMedusa() {
    Node* panel = getFacePanel();
    const std::string name = getPoolString(kMedusaName);
    auto* counter = dynamic_cast<NodeMedusaCounter*>(panel->getChildByName(name));
    if (cardData.medusa == 0 && cardData.stone == 0) {
        if (counter) counter->removeFromParent();
        return;
    }
    if (cardData.medusa <= 0 && cardData.stone <= 0) return;
    if (!counter) {
        counter = NodeMedusaCounter::create();
        counter->setName(name);
        counter->setPosition(kAttachmentPlace);
        panel->addChild(counter);
        // A counter made for a stone stands on its stone picture.
        if (cardData.medusa <= 0) cardkit::pose(counter->timeline, 300);
    }
    counter->refreshView(cardData.medusa, cardData.stone);
}

void NodeCardNormal::refreshShift() {
    Node* panel = getFacePanel();
    const std::string name = getPoolString(kShiftName);
    Node* arrow = panel->getChildByName(name);
    if (cardData.drift != 0 && !arrow) {
        const PoolSlot layout = cardData.type > 1 ? kShiftBlackLayout : kShiftRedLayout;
        arrow = cardkit::loadLayout(layout);
        if (!arrow) return;
        arrow->setName(name);
        arrow->setPosition(kAttachmentPlace);
        if (cardData.drift == 2) arrow->setRotation(180);
        panel->addChild(arrow);
        cardkit::playLoop(cardkit::runTimeline(arrow, layout), 0, 120);
    } else if (cardData.drift == 0 && cardData.medusa == 0 && cardData.stone == 0 && arrow) {
        arrow->removeFromParent();
    }
}

void NodeCardNormal::refreshLock() {
    Node* panel = getFacePanel();
    if (!panel) return;
    if (cardData.lock > 0 && !lockNode) {
        lockNode = cardkit::loadLayout(kLockLayout);
        if (!lockNode) return;
        lockNode->setName(getPoolString(kLockName));
        lockNode->setPosition(44.5f, 67.5f);
        panel->addChild(lockNode);
        lockTimeline = cardkit::runTimeline(lockNode, kLockLayout);
        cardkit::pose(lockTimeline, 0);
    } else if (cardData.lock == 0 && lockNode) {
        lockNode->removeFromParent();
        lockNode = nullptr;
        lockTimeline = nullptr;
    }
}

void NodeCardNormal::refreshTickets() {
    Node* panel = getFacePanel();
    for (int k = 0; k < kTicketKinds; ++k)
        syncAttachment(panel, getPoolString(kTicketNames[k]), ticketCounts[k], kTicketLayouts[k]);
}

// Each corner shows a small suit under its rank, so a card reads from its corner alone.
void NodeCardNormal::refreshCornerSuits(int suit) {
    for (engine::Sprite* rank : {numberSprite, miniNumberSprite}) {
        auto* corner = rank ? dynamic_cast<engine::Sprite*>(rank->getChildByName("corner_suit")) : nullptr;
        if (corner) corner->setSpriteFrame("costume/corner_type_" + std::to_string(suit + 1) + ".png");
    }
}

void NodeCardNormal::refreshNumber() {
    const int num = cardData.num, t = cardData.type;
    if (num < 0) return;
    if (num == 100) {
        for (engine::Sprite* s : {suitSprite, numberSprite, miniNumberSprite})
            if (s) s->setVisible(false);
        if (facePanel) facePanel->setSpriteFrame("costume/poker_front" + std::to_string(t) + ".png");
        return;
    }
    const bool red = t == 0 || t == 1;
    if (numberSprite)
        numberSprite->setSpriteFrame(std::string(red ? "costume/red_" : "costume/black_") + std::to_string(num + 1) + ".png");
    if (miniNumberSprite)
        miniNumberSprite->setSpriteFrame(std::string(red ? "costume/minired_" : "costume/miniblack_") +
                                         std::to_string(num + 1) + ".png");
}

// --- Steps the table calls ---

void NodeCardNormal::shiftNumber() {
    if (cardData.drift == 0) return;
    if (cardData.drift == 2) cardData.num = (cardData.num + 12) % 13;
    else cardData.num = (cardData.drift + cardData.num + 13) % 13;
    playEffect(sfx::browser_accessiblequickly_gla_canadian);
    refreshView();
}

void NodeCardNormal::tickBomb() {
    if (cardData.bomb < 1) return;
    cardData.bomb -= 1;
    playEffect(sfx::browser_accessiblequickly_unl_define);
    Node* bomb = getFacePanel() ? getFacePanel()->getChildByName("bomb") : nullptr;
    if (Node* body = cardkit::path(bomb, {kContainer, kBombBody})) {
        body->stopAllActions();
        body->setRotation(0);
        body->runAction(engine::Repeat::create(
            Sequence::create(RotateBy::create(0.05f, 5), RotateBy::create(0.1f, -10), RotateBy::create(0.05f, 5)), 3));
    }
    if (cardData.bomb == 0) {
        playEffect(sfx::browser_accessiblequickly_rud_bondy);
        playCardEffect(this, kExplosionLayout, 75);
        // The level is lost: no tap may still win it in the second before the lose layer.
        LevelSession::get().isForbid = 1;
        ui::afterDelay(this, 1.0f,
                            [] { postNotice(notice::show_lose); });
    }
    refreshView();
}

void NodeCardNormal::tickMedusa() {
    if (cardData.medusa < 1) return;
    cardData.medusa -= 1;
    auto* counter = dynamic_cast<NodeMedusaCounter*>(cardkit::child(getFacePanel(), kMedusaName));
    if (cardData.medusa == 0) {
        playEffect(sfx::browser_accessiblequickly_kil_steer);
        cardData.stone = 2;
        if (counter) cardkit::playOnce(counter->timeline, 245, 300);
    } else {
        playEffect(sfx::browser_accessiblequickly_fox_truck);
        if (counter) counter->refreshView(cardData.medusa, cardData.stone);
    }
}

void NodeCardNormal::tickStone() {
    if (cardData.stone < 1) return;
    // playEffect adds the ".ogg" itself.
    playEffect(cardData.stone == 1 ? sfx::browser_accessiblequickly_pas_steiner
                                   : sfx::browser_accessiblequickly_inl_setter);
    cardData.stone -= 1;
    ui::afterDelay(this, 0.3f, [this] { stoneEffect(); });
}

void NodeCardNormal::playStoneEffect() {
    ui::afterDelay(this, 0.3f, [this] { stoneEffect(); });
}

void NodeCardNormal::stoneEffect() {
    playCardEffect(this, kStoneLayout, 55);
    auto* counter = dynamic_cast<NodeMedusaCounter*>(cardkit::child(getFacePanel(), kMedusaName));
    if (!counter) return;
    counter->refreshView(cardData.medusa, cardData.stone);
    if (cardData.stone == 0) counter->removeFromParent();
}

void NodeCardNormal::clearWheat() {
    if (cardData.wheat != 1) return;
    cardData.wheat = 0;
    Node* panel = getFacePanel();
    auto* wheat = dynamic_cast<CardSkeleton*>(panel ? panel->getChildByName("wheat") : nullptr);
    if (!wheat) return;
    ui::afterDelay(this, 0.3f, [this, wheat] {
        wheat->setAnimation("blast", false);
        wheat->runAction(Sequence::create(DelayTime::create(kEffectLife), RemoveSelf::create()));
        if (Node* blast = cardkit::loadLayout(kWheatBlastLayout)) {
            cardkit::addForAWhile(this, blast, kEffectLife);
            if (engine::ActionTimeline* tl = cardkit::runTimeline(blast, kWheatBlastLayout)) tl->gotoFrameAndPlay(0, false);
        }
    });
}

void NodeCardNormal::wiltFlowers() {
    if (cardData.flowers <= 0) return;
    cardData.flowers = 0;
    Node* flowers = cardkit::child(getFacePanel(), kFlowersName);
    if (!flowers) return;
    flowers->runAction(Sequence::create(
        DelayTime::create(2.1666665f), CallFunc::create([this, flowers] {
            if (Node* panel = getFacePanel()) {
                if (Node* effect = cardkit::loadLayout(kFlowerEffectLayout)) {
                    effect->setPosition(kAttachmentPlace);
                    panel->addChild(effect, 0, "NodeEffectFlower");
                    if (engine::ActionTimeline* tl = cardkit::runTimeline(effect, kFlowerEffectLayout))
                        tl->gotoFrameAndPlay(0, false);
                }
            }
            cardkit::playOnce(cardkit::timelineOf(flowers), 240, 310);
        }),
        DelayTime::create(1.1666666f), RemoveSelf::create()));
}

void NodeCardNormal::showWoodpecker() {
    playEffect(sfx::browser_accessiblequickly_kd__roof);
    auto* bird = dynamic_cast<CardSkeleton*>(cardkit::child(getFacePanel(), kWoodpecker));
    if (!bird) return;
    bird->setVisible(true);
    bird->setAnimation("fly_start", false);
    bird->addAnimation("fly_stop", true, 0.83333f);
}

void NodeCardNormal::unlock(int suit, int number) {
    if (!lockTimeline) return;
    cardData.num = number;
    cardData.type = suit;
    cardData.lock = 0;
    playEffect(sfx::browser_accessiblequickly_eff_introduce);
    cardkit::playOnce(lockTimeline, 26, 46);
    ui::afterDelay(this, 1.0f / 3.0f, [this] { refreshView(); });
}

bool NodeCardNormal::canTakeTicket() const {
    for (int c : ticketCounts)
        if (c != 0) return false;
    return true;
}

}  // namespace peaks::cardgame
