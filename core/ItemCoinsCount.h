#pragma once
#include <functional>

#include "engine/base/Ref.h"
#include "engine/base/Types.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widget.h"

namespace peaks {

// The player's coin balance ("gold_count") and the coin counter of a screen's HUD. The
// counter is an invisible node that binds itself to the counter placeholder of the screen's
// layout, keeps its text current and opens the coin store when touched.
class ItemCoinsCount : public engine::Node {
public:
    // The end point of coin flights: the coin icon of the counter bound last, in world space.
    struct State {
        engine::Vec2 endPos;
    };
    static State& state();

    static int count();
    // Never below 0 nor past the int range; posts "gold_count_change" every time.
    static void addCount(int n);

    // Flies twelve coins from start to end under parent; the counters count up as they land.
    // The whole amount is stored at once, so a flight cut short (parent removed, scene
    // replaced, app killed) loses nothing; the caller adds nothing itself.
    static void showCoinsEffect(engine::Node* parent, const engine::Vec2& start, const engine::Vec2& end,
                                int amount);
    // The same flight for coins the caller has stored already: the counters hold them back
    // until they land.
    static void showCreditedCoins(engine::Node* parent, const engine::Vec2& start, const engine::Vec2& end,
                                  int amount);
    // A random control point of a flight from a to b, on its +90 degree side.
    static engine::Vec2 getCurvePointUp(const engine::Vec2& a, const engine::Vec2& b);

    ~ItemCoinsCount() override;
    bool init() override;

    // Shows the counter layout on the placeholder, adds this node to parent and follows the
    // balance from now on.
    void bindIconNode(engine::Node* placeholder, engine::Node* parent);
    // The balance with thousands separators, less the coins still flying to the counters.
    void refreshView();
    // A warm-up step that loads the glyphs of its next balances (the digits and the language's
    // separator) in its label's font, measured and drawn, for a balance about to change.
    std::function<void()> glyphsStep() const;

private:
    static void onButtonTouch(engine::ui::Widget::TouchEventType type);

    // The counter's "Text" label (a plain or a bitmap-font text); held, as the layout may drop it.
    engine::RefPtr<engine::Node> label_;
};

}  // namespace peaks
