#pragma once
#include "core/ui/Screen.h"

namespace peaks::rungame {

// The three lessons of the run game in turn: tap to jump, swipe down to dive, hold to glide.
// Each shows three marks that light as the player does it and closes once it is learnt.
class LayerRunGuide : public ui::Screen {
public:
    enum Type : int { kTap = 0, kSwipe = 1, kHold = 2 };
    static constexpr int kLessonCount = 2;  // more than this many taps or holds and the lesson is learnt

    static int& type();
    static int tapCount();
    static bool isTapDone();
    static void addTapCount(int n);
    static bool isSwipeDone();
    static void setSwipeDone();
    static int holdCount();
    static bool isHoldDone();
    static void addHoldCount(int n);
    // Tap and swipe learnt, and more than a second since the swipe lesson ended.
    static bool shouldShowHoldGuide();

    ENGINE_CREATE_FUNC(LayerRunGuide)
    bool init() override;
    void refreshView() override { refresh(); }
    void refresh();
    int lesson() const { return lesson_; }

private:
    void showGesture();
    int lesson_ = kTap;
};

}  // namespace peaks::rungame
