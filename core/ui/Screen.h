#pragma once
#include <functional>
#include <initializer_list>

#include "core/PoolNodes.h"
#include "core/ui/LoadedLayout.h"
#include "core/ui/StagedBuild.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace peaks::ui {

// What every screen of the game shares, for a layer (Screen) or a whole scene (SceneScreen):
// its layout and timeline by pool slot, children found by a path of slots, buttons bound to
// functions, the shared close and a scene change that happens once.
//
// The refreshView rule: a screen redraws from the current state in refreshView. The base runs it
// once, when the screen first enters the running scene (so its creator has set it up by then),
// and again when the language switches; otherwise only the screen itself calls it, when it sees
// a change it shows.
template <class Base>
class ScreenOf : public Base {
public:
    // Named apart from the kCloseFrom/kCloseTo that screens declare for their own layouts, so a
    // screen's own constants are never hidden by these.
    static constexpr int kDefaultCloseFrom = 80, kDefaultCloseTo = 100;
    static constexpr float kCloseSeconds = 1.0f / 3.0f;
    // Wide screens show the layouts this far to the right.
    static constexpr float kWideShift = 80;

    virtual void refreshView() {}
    void onEnter() override;
    // Not drawn while it is built.
    void visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform) override;

    engine::Node* root() const { return layout_.node; }
    engine::ActionTimeline* timeline() const { return layout_.timeline.get(); }
    bool isClosing() const { return closing_; }
    // Whether pieces given to buildLater, the first refreshView or the first texts are still to come.
    bool isBuilding() const { return building_.running() || building_.hasPieces(); }
    // Builds what is left at once (a test, a caller that needs the whole screen now).
    void finishBuilding();
    bool hasLeft() const { return leaving_; }

    // Plays the close frames and leaves the parent after kCloseSeconds (or the time given with
    // setCloseFrames), running then() first.
    // Buttons are refused from now on; false when the screen is already closing.
    bool close(std::function<void()> then = {});
    // For the screens whose layout closes on other frames than 80..100; a screen whose closing
    // frames run longer may leave later than kCloseSeconds, so they are seen to the end.
    void setCloseFrames(int from, int to, float seconds = kCloseSeconds) {
        closeFrom_ = from;
        closeTo_ = to;
        closeSeconds_ = seconds;
    }
    // Runs a scene change (the router fades) at most once; a change that could not start may be retried.
    bool changeScene(const std::function<bool()>& go);

    // A child of `from` by a path of pool slots; nullptr when a step is missing or of another type.
    template <class T = engine::Node>
    static T* child(engine::Node* from, std::initializer_list<PoolSlot> path) {
        engine::Node* node = from;
        for (PoolSlot slot : path) node = poolChild(node, slot);
        return dynamic_cast<T*>(node);
    }
    template <class T = engine::Node>
    T* child(std::initializer_list<PoolSlot> path) const {
        return child<T>(root(), path);
    }

protected:
    // Loads the layout as the root at z, shifted right on wide screens. False when it is missing.
    bool loadLayout(PoolSlot fileSlot, int z = 0);
    bool loadLayoutFile(const std::string& file, int z = 0);
    // A finished touch on the widget runs fn, unless the screen is closing. Returns the widget.
    template <class T = engine::ui::Button>
    T* onButton(engine::Node* from, std::initializer_list<PoolSlot> path, std::function<void()> fn) {
        T* widget = child<T>(from, path);
        bindButton(widget, std::move(fn));
        return widget;
    }
    template <class T = engine::ui::Button>
    T* onButton(std::initializer_list<PoolSlot> path, std::function<void()> fn) {
        return onButton<T>(root(), path, std::move(fn));
    }
    void bindButton(engine::ui::Widget* widget, std::function<void()> fn);
    // A part of the screen built on a frame after it entered the scene, in order, a few a frame, so
    // no frame of a big screen's opening carries it all. Until the last piece, the first
    // refreshView after them and the texts the first frame shows have been made, the screen is not
    // drawn, its layout stands on its first frame and its buttons are refused: the player never
    // sees it half built. Given in init.
    void buildLater(std::function<void()> piece) { building_.add(std::move(piece)); }
    // The same for parts 0..count-1 (rows of a list), `each` of them a piece.
    void buildLater(int count, int each, const std::function<void(int)>& part);

    LoadedLayout layout_;

private:
    bool adopt(LoadedLayout layout, int z);
    void startBuilding();
    void showTexts();
    void reveal();

    StagedBuild building_;

    int closeFrom_ = kDefaultCloseFrom, closeTo_ = kDefaultCloseTo;
    float closeSeconds_ = kCloseSeconds;
    bool refreshed_ = false;
    bool closing_ = false;
    bool leaving_ = false;
};

using Screen = ScreenOf<engine::Layer>;
using SceneScreen = ScreenOf<engine::Scene>;

extern template class ScreenOf<engine::Layer>;
extern template class ScreenOf<engine::Scene>;

}  // namespace peaks::ui
