#pragma once
#include <array>
#include <functional>
#include <string>

#include "core/names/Names.h"
#include "core/ui/PopupScreen.h"

namespace peaks::eventkit {

// What one event's help page differs in: its layout, its opening sound, its title and its three
// paragraphs with the lines each may take (0: as the text runs).
struct HelpLook {
    PoolSlot layout{};
    SoundName openSound{};
    std::function<void()> loadPictures{};  // may be empty
    std::string title;
    int titleLines = 0;
    std::array<std::string, 3> paragraphs{};
    std::array<int, 3> lines{};
    SoundName closeSound{};               // empty: the events' popup close sound
    std::function<void()> onClosed{};     // may be empty; runs just before the page leaves
};

// An event's rules page: three paragraphs under a title (drawn in the game's first language, text
// in the others), dimmed more than other popups, opening on frames 0..108 and closing on 120..140.
class LayerEventHelp : public ui::PopupScreen {
public:
    bool init() override;
    engine::ui::Button* closeButton() const { return closeButton_; }

protected:
    explicit LayerEventHelp(HelpLook look) : look_(std::move(look)) {}
    // Finishes a page a derived create() has made: built and autoreleased, else deleted (nullptr).
    template <class T>
    static T* made(T* help) {
        if (help->init()) {
            help->autorelease();
            return help;
        }
        delete help;
        return nullptr;
    }

private:
    HelpLook look_;
    engine::ui::Button* closeButton_ = nullptr;
};

}  // namespace peaks::eventkit
