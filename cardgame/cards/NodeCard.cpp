#include "cardgame/cards/NodeCard.h"

#include "cardgame/cards/CardNodeKit.h"
#include "cardgame/cards/FrameNames.h"
#include "cardgame/cards/attachments/CountdownAttachment.h"
#include "cardgame/cards/attachments/IceAttachment.h"
#include "cardgame/cards/attachments/LeavesAttachment.h"
#include "cardgame/cards/attachments/SandglassAttachment.h"
#include "cardgame/cards/attachments/SnowAttachment.h"
#include "cardgame/cards/attachments/TwoFacesAttachment.h"
#include "cardgame/cards/attachments/WildMakerAttachment.h"
#include "cardgame/table/LayerCardTable.h"
#include "engine/base/RandomSource.h"
#include "engine/sprites/Sprite.h"
#include "names/PoolNames.h"

namespace peaks::cardgame {

using engine::Node;

namespace {

// Pool slots of the card layouts and their children.
constexpr PoolSlot kTouchButton = pool::touch_button;
constexpr PoolSlot kContainer = pool::container;
constexpr PoolSlot kFacePanel = pool::face_panel;

bool validFaceCode(int code) { return code >= 0 && code <= 51; }

// Built with the program, so no card's first turn builds them in its frame.
const FrameNames kSuitFrames("costume/type_", 1, 4), kRedFrames("costume/red_", 1, 13),
    kBlackFrames("costume/black_", 1, 13);

}  // namespace

NodeCard::NodeCard() {
    attach<SandglassAttachment>(AttachmentSet::Any);
    attach<SnowAttachment>(AttachmentSet::Any);
    attach<IceAttachment>(AttachmentSet::Any);
    attach<WildMakerAttachment>(AttachmentSet::Any);
    attach<LeavesAttachment>(AttachmentSet::Any);
    attach<TwoFacesAttachment>(AttachmentSet::Any);
    attach<CountdownAttachment>(AttachmentSet::Any);
}

bool NodeCard::init() {
    if (!Node::init()) return false;
    isMoving = false;
    hasKey = false;
    inPlace = true;
    table = nullptr;
    return true;
}

void NodeCard::initComposition() {}
void NodeCard::turnFront() {}

void NodeCard::loadComposition(PoolSlot layoutSlot) {
    layoutRoot = cardkit::loadLayout(layoutSlot);
    if (!layoutRoot) return;
    addChild(layoutRoot);
    timeline = cardkit::runTimeline(layoutRoot, layoutSlot);
    touchButton = dynamic_cast<engine::ui::Button*>(cardkit::child(layoutRoot, kTouchButton));
    if (touchButton) {
        // The card shows no press look of its own; the table answers the tap.
        touchButton->setPressLookEnabled(false);
        touchButton->addTouchEventListener(
            [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) { onButtonTouch(sender, type); });
    }
}

void NodeCard::loadKindComposition() {
    if (!kind) return;
    loadComposition(kind->layoutSlot);
    cardData.type = kind->shownType;
}

Node* NodeCard::getFacePanel() const { return cardkit::path(layoutRoot, {kContainer, kFacePanel}); }

void NodeCard::setCardData(CardData* data) {
    if (!data) return;
    // Words, position and lists; the lists are appended to what the copy already holds.
    const std::vector<int> oldCovers = cardData.coverIds;
    const std::vector<int> oldFaces = cardData.faceCodes;
    cardData = *data;
    cardData.coverIds = oldCovers;
    cardData.faceCodes = oldFaces;
    for (int id : data->coverIds) {
        cardData.coverIds.push_back(id);
        coverIds.push_back(id);
    }
    for (int code : data->faceCodes) cardData.faceCodes.push_back(code);
    if (cardData.faceCodes.size() >= 2) {
        // A damaged code would give the card a number its faces never show.
        for (size_t k = 0; k < 2; ++k)
            if (!validFaceCode(cardData.faceCodes[k])) cardData.faceCodes[k] = engine::rand() % 52;
        cardData.num = cardData.faceCodes[0] % 13;
        cardData.type = cardData.faceCodes[0] / 13;
    }
    if (kind) cardData.type = kind->shownType;
    refreshView();
}

void NodeCard::setNumberAndSuit(int number, int suit) {
    state_->setNumberAndSuit(number, suit);
    refreshView();
}

void NodeCard::playAnimation(CardAnimation animation) {
    static constexpr int kRanges[][2] = {{0, 20}, {30, 50}, {51, 70}, {74, 93}, {145, 170}, {200, 230}};
    const int a = static_cast<int>(animation);
    if (a < 0 || a > 5) return;
    cardkit::playOnce(timeline, kRanges[a][0], kRanges[a][1]);
}

void NodeCard::show(ShowType type) {
    static constexpr int kFrames[] = {20, 0, 145};
    const int s = static_cast<int>(type);
    if (s < 0 || s > 2) return;
    cardkit::pose(timeline, kFrames[s]);
}

void NodeCard::onButtonTouch(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::BEGAN || !coverIds.empty()) return;
    if (LayerCardTable* t = getTable()) t->onCardTapped(this);
}

LayerCardTable* NodeCard::getTable() {
    if (!table) table = dynamic_cast<LayerCardTable*>(getParent());
    return table;
}

const std::string& NodeCard::suitFrameName(int suit) { return kSuitFrames[suit + 1]; }

const std::string& NodeCard::numberFrameName(int suit, int number) {
    return (suit > 1 ? kBlackFrames : kRedFrames)[number + 1];
}

void NodeCard::setSuitSprite(engine::Sprite* sprite, int suit) {
    if (sprite) sprite->setSpriteFrame(suitFrameName(suit));
}

void NodeCard::setNumberSprite(engine::Sprite* sprite, int suit, int number) {
    if (sprite) sprite->setSpriteFrame(numberFrameName(suit, number));
}

void NodeCard::refreshView() { refreshAttachments(AttachmentSet::Any, getFacePanel()); }

void NodeCard::refreshAttachments(AttachmentSet set, Node* panel) {
    for (const auto& [inSet, attachment] : attachments_)
        if (inSet == set) attachment->refresh(panel);
}

}  // namespace peaks::cardgame
