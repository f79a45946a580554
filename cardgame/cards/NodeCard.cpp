/*
 * Holds what card nodes have in common: layout, timeline, touch button, attachments and the data
 * that picks the face. loadComposition brings in the layout, and setCardData fills the data and
 * refreshes the attachments on the face panel. A touch goes from the button through onButtonTouch
 * to the table, which is looked up from the parent on first use. For reuse, CardPool calls
 * giveBackLent, restores the node tree, calls resetFieldsLike and then compares describeFields
 * with a new card's.
 */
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

// A face code is suit * 13 + number, both from 0: code 30 is suit 2, number 4.
bool validFaceCode(int code) { return code >= 0 && code <= 51; }

size_t made = 0, ended = 0;

// The path of child indices from root down to node, found by address (a pointer into a tree that
// let the node go is never followed).
bool findPlace(const Node* root, const Node* node, std::string& out) {
    if (root == node) return true;
    const auto& children = root->getChildren();
    for (size_t i = 0; i < children.size(); ++i) {
        // The mark lets a failed branch be cut off again, so out holds just the path to the node,
        // such as "/0/2", or is unchanged when nothing is found.
        const size_t mark = out.size();
        out += '/';
        out += std::to_string(i);
        if (findPlace(children[i], node, out)) return true;
        out.resize(mark);
    }
    return false;
}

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
    ++made;
}

NodeCard::~NodeCard() { ++ended; }

size_t NodeCard::constructions() { return made; }
size_t NodeCard::destructions() { return ended; }

// Places are written as child indices, not addresses, so two cards with equal trees give equal
// text in the pool's comparison.
std::string NodeCard::placeOf(const Node* node) const {
    if (node == nullptr) return "null";
    std::string out = "card";
    return findPlace(this, node, out) ? out : "outside";
}

void NodeCard::describePlaces(std::string& out, std::initializer_list<const Node*> nodes) const {
    for (const Node* node : nodes) out += " " + placeOf(node);
    out += "\n";
}

// The pool calls this as a card leaves its owner, before the card waits among the returned ones.
void NodeCard::giveBackLent() {
    for (Attached& entry : attachments_) entry.attachment->giveBackLent();
}

// Needs the tree restored and its timelines restarted first, since the timeline is read back from
// the layout here.
bool NodeCard::resetFieldsLike(const NodeCard& fresh) {
    // If anyone else shares the state, overwriting it would change their data too, so the reset is
    // refused and the pool retires the card.
    if (state_.use_count() != 1) return false;
    *state_ = *fresh.state_;
    // Forgetting the table makes getTable look up the parent again when the card is dealt to
    // another one.
    table = nullptr;
    kind = fresh.kind;
    isMoving = fresh.isMoving;
    inPlace = fresh.inPlace;
    // Attachments are made anew rather than cleaned, so nothing they gathered in play carries
    // over.
    for (Attached& entry : attachments_) entry.attachment = entry.make(*this);
    timeline = cardkit::timelineOf(layoutRoot);
    return true;
}

// Two cards count as equal when this text matches, so a field left out here can differ without the
// pool noticing. For the cover and face lists just the sizes are written.
void NodeCard::describeFields(std::string& out) const {
    const CardData& d = cardData;
    out += "id=" + std::to_string(d.id) + " type=" + std::to_string(d.type) + " num=" + std::to_string(d.num);
    for (int word : {d.rotation, d.zOrder, d.dealOrder}) out += " " + std::to_string(word);
    out += " at=" + std::to_string(d.x) + "," + std::to_string(d.y);
    for (int word : {d.lock, d.ice, d.snow, d.sandglass, d.leaves, d.countdown, d.wildMaker, d.bomb, d.coins,
                     d.flowers, d.wheat, d.woodpecker, d.drift, d.medusa, d.stone, d.sun, d.tumbler})
        out += " " + std::to_string(word);
    out += " covers=" + std::to_string(coverIds.size()) + "/" + std::to_string(d.coverIds.size());
    out += " faces=" + std::to_string(d.faceCodes.size());
    out += " origin=" + std::to_string(static_cast<int>(origin)) + " key=" + std::to_string(hasKey);
    out += " moving=" + std::to_string(isMoving) + " inPlace=" + std::to_string(inPlace);
    out += " table=" + std::to_string(table != nullptr) + " kind=" + (kind ? kind->name : "plain");
    out += " layout=" + placeOf(layoutRoot) + " timeline=" + std::to_string(timeline != nullptr);
    // Tells a pointer to the timeline now running on the layout from one to an earlier timeline.
    out += timeline && timeline == cardkit::timelineOf(layoutRoot) ? "(its layout's)" : "";
    out += " button=" + placeOf(touchButton);
    out += " attachments=" + std::to_string(attachments_.size()) + "\n";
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
    // Without a layout the card stays usable: the kit helpers take the null timeline and nodes as
    // nothing to do.
    if (!layoutRoot) return;
    addChild(layoutRoot);
    timeline = cardkit::runTimeline(layoutRoot, layoutSlot);
    // A child that is missing or not a button leaves touchButton null, and the card then gets no
    // touch listener.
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

// Takes over data's plain values, but adds its lists to those already held; null changes nothing.
// A second call therefore keeps the earlier ids and codes in front.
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
        // The card's own coverIds grows along with the data's list, and it is the one
        // onButtonTouch checks.
        coverIds.push_back(id);
    }
    for (int code : data->faceCodes) cardData.faceCodes.push_back(code);
    if (cardData.faceCodes.size() >= 2) {
        // A damaged code would give the card a number its faces never show.
        for (size_t k = 0; k < 2; ++k)
            if (!validFaceCode(cardData.faceCodes[k])) cardData.faceCodes[k] = engine::rand() % 52;
        // The first code decides the face: 30 gives num 4 and type 2. With fewer than two codes,
        // num and type stay as data had them.
        cardData.num = cardData.faceCodes[0] % 13;
        cardData.type = cardData.faceCodes[0] / 13;
    }
    // Comes last because the copy and the face codes above both overwrite the type set by
    // loadKindComposition.
    if (kind) cardData.type = kind->shownType;
    refreshView();
}

void NodeCard::setNumberAndSuit(int number, int suit) {
    state_->setNumberAndSuit(number, suit);
    refreshView();
}

void NodeCard::playAnimation(CardAnimation animation) {
    // First and last frame per animation, indexed by the enum's value: value 3 plays frames 74 to
    // 93. A new enum value needs a row here and a higher bound below.
    static constexpr int kRanges[][2] = {{0, 20}, {30, 50}, {51, 70}, {74, 93}, {145, 170}, {200, 230}};
    const int a = static_cast<int>(animation);
    if (a < 0 || a > 5) return;
    cardkit::playOnce(timeline, kRanges[a][0], kRanges[a][1]);
}

void NodeCard::show(ShowType type) {
    // These frames match ends of playAnimation's ranges: 20 ends the first, 0 starts it and 145
    // starts the fifth, so a still pose and an animation can join without a jump.
    static constexpr int kFrames[] = {20, 0, 145};
    const int s = static_cast<int>(type);
    if (s < 0 || s > 2) return;
    cardkit::pose(timeline, kFrames[s]);
}

void NodeCard::onButtonTouch(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    // Reacts as the finger goes down, not on release, and ignores the touch while any card id is
    // still in coverIds.
    if (type != engine::ui::Widget::TouchEventType::BEGAN || !coverIds.empty()) return;
    if (LayerCardTable* t = getTable()) t->onCardTapped(this);
}

LayerCardTable* NodeCard::getTable() {
    // Just a successful lookup is kept, so a call made before the card is on a table does no harm
    // and the next one tries again.
    if (!table) table = dynamic_cast<LayerCardTable*>(getParent());
    return table;
}

// Suits count from 0 but the frame files from 1, so suit 2 is "costume/type_3.png".
const std::string& NodeCard::suitFrameName(int suit) { return kSuitFrames[suit + 1]; }

const std::string& NodeCard::numberFrameName(int suit, int number) {
    // Suits 0 and 1 use the red frames, 2 and above the black ones: suit 2 with number 4 gives
    // "costume/black_5.png".
    return (suit > 1 ? kBlackFrames : kRedFrames)[number + 1];
}

void NodeCard::setSuitSprite(engine::Sprite* sprite, int suit) {
    if (sprite) sprite->setSpriteFrame(suitFrameName(suit));
}

void NodeCard::setNumberSprite(engine::Sprite* sprite, int suit, int number) {
    if (sprite) sprite->setSpriteFrame(numberFrameName(suit, number));
}

// The panel is looked up on each refresh and is null when the layout lacks it; attachments receive
// it as it is.
void NodeCard::refreshView() { refreshAttachments(AttachmentSet::Any, getFacePanel()); }

void NodeCard::refreshAttachments(AttachmentSet set, Node* panel) {
    // Entries attached under another set are skipped; the constructor here attaches its own under
    // Any, the set refreshView asks for.
    for (const auto& entry : attachments_)
        if (entry.set == set) entry.attachment->refresh(panel);
}

}  // namespace peaks::cardgame
