#pragma once
#include <string>
#include <vector>

#include <initializer_list>
#include <memory>
#include <utility>

#include "cardgame/CardData.h"
#include "cardgame/cards/CardKind.h"
#include "cardgame/cards/attachments/CardAttachment.h"
#include "cardgame/model/TableCard.h"
#include "core/names/Names.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"

namespace engine {
class Sprite;
}

namespace peaks::cardgame {
class LayerCardTable;

// Frame ranges of the card's timeline, each played once.
enum CardAnimation : int {
    kCardTurnUp = 0,        // 0..20: a card becomes uncovered
    kCardTurnDown = 1,      // 30..50: undo covers it again
    kCardStockDraw = 2,     // 51..70: the stock's front card turns while drawn
    kCardBackToStock = 3,   // 74..93: undo of a draw
    kCardStockArrive = 4,   // 145..170: a card added to the stock arrives
    kCardCascadeTurn = 5,   // 200..230: a stock card turns in the win cascade
};

// Still poses of the card's timeline.
enum ShowType : int {
    kShowFaceUp = 0,    // frame 20
    kShowFaceDown = 1,  // frame 0
    kShowNewStock = 2,  // frame 145: added to the stock, not arrived yet
};

// The scene node of one card (table, stock or waste). It shows one card of the table model (its
// words, the ids of the cards still lying on it), its layout and its attachments, each a component
// of the node. A subclass per card kind loads the layout and draws the kind's face.
class NodeCard : public engine::Node {
    // Declared first: the words below refer into it.
    std::shared_ptr<TableCard> state_ = std::make_shared<TableCard>();

public:
    NodeCard();
    ~NodeCard() override;
    bool init() final;

    // Card nodes made and ended in the process so far (a level change must make and end none).
    static size_t constructions();
    static size_t destructions();

    // Back to the C++ state of `fresh`, a new card of the same class that no one has dealt: its
    // model card's value, its flags, new attachments; the node pointers found again in its own tree.
    // False when the model card is still shared (a model still holds it): then nothing is reset.
    virtual bool resetFieldsLike(const NodeCard& fresh);
    // Its table has gone: the attachments give back what they borrowed.
    void giveBackLent();
    // The C++ state the look and the touch depend on, pointers as their place in the card's tree,
    // so a reset card reads the same as a new one.
    virtual void describeFields(std::string& out) const;

    // The attachment of class T; every card has the base ones, a plain card also its own.
    template <class T>
    T* attachment() const {
        for (const auto& entry : attachments_)
            if (auto* found = dynamic_cast<T*>(entry.attachment.get())) return found;
        return nullptr;
    }

    // The card this node shows; the table model holds the same object.
    const std::shared_ptr<TableCard>& state() const { return state_; }

    // Copies the card (words, position, covering ids, face codes), then redraws.
    virtual void setCardData(CardData* data);
    // Nothing here; the plain card turns face up.
    virtual void turnFront();
    // Redraws the attachment overlays from cardData.
    virtual void refreshView();
    // Nothing here; each kind loads its layout.
    virtual void initComposition();
    // Gives a card its number; a card with a number drift keeps its suit.
    virtual void setNumberAndSuit(int number, int suit);

    void playAnimation(CardAnimation animation);
    void show(ShowType type);
    // Only a touch that begins on an uncovered card is a tap.
    void onButtonTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    LayerCardTable* getTable();

    static void setSuitSprite(engine::Sprite* sprite, int suit);
    static void setNumberSprite(engine::Sprite* sprite, int suit, int number);
    static const std::string& suitFrameName(int suit);
    static const std::string& numberFrameName(int suit, int number);

    // The layout's face panel (119, then 470), where the overlays go.
    engine::Node* getFacePanel() const;

    CardData& cardData = state_->data;
    std::vector<int>& coverIds = state_->covers;
    LayerCardTable* table = nullptr;
    engine::Node* layoutRoot = nullptr;
    engine::ActionTimeline* timeline = nullptr;
    engine::ui::Button* touchButton = nullptr;
    // The factory row of a special card; null for a plain card.
    const CardKind* kind = nullptr;
    CardOrigin& origin = state_->origin;
    bool isMoving = false;
    bool inPlace = true;
    bool& hasKey = state_->hasKey;

protected:
    // Loads a layout as layoutRoot with its timeline and hooks the touch button.
    void loadComposition(PoolSlot layoutSlot);
    // Loads the layout of the card's kind and gives the card the kind's type.
    void loadKindComposition();
    // The sets of attachments: those any card may carry, and those only a plain face shows.
    enum class AttachmentSet { Any, PlainFace };
    template <class T>
    void attach(AttachmentSet set) {
        attachments_.push_back({set, std::make_unique<T>(*this), [](NodeCard& card) -> std::unique_ptr<CardAttachment> {
                                    return std::make_unique<T>(card);
                                }});
    }
    void refreshAttachments(AttachmentSet set, engine::Node* panel);
    // Where `node` sits in this card's tree ("card/0/2/1", child indices), "null", or "outside".
    std::string placeOf(const engine::Node* node) const;
    void describePlaces(std::string& out, std::initializer_list<const engine::Node*> nodes) const;

private:
    struct Attached {
        AttachmentSet set;
        std::unique_ptr<CardAttachment> attachment;
        // Makes a new one for the card: attachments are plain objects, so a reset makes them anew.
        std::unique_ptr<CardAttachment> (*make)(NodeCard&);
    };
    std::vector<Attached> attachments_;
};

template <class T>
NodeCard* createKind(const CardKind& kind) {
    T* card = T::create();
    if (card) card->kind = &kind;
    return card;
}

}  // namespace peaks::cardgame
