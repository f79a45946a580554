#pragma once
#include <functional>

#include "core/ui/PopupScreen.h"

namespace peaks {

// The settings popup: sound and music switches, the language list, and the inbox on the home
// scene or the quit-level confirmation inside a level. Its statics own the two sound settings
// and the background music for the whole program.
class LayerSetting : public ui::PopupScreen {
public:
    enum Variant : int { kHome = 0, kLevel = 1 };
    struct State {
        int type = kHome;   // set by whoever opens the panel
        int musicId = -1;   // the audio engine's id of the music, -1 until one started
        // What the panel opens of features that live in later folders; each fills its own.
        std::function<void(engine::Node* parent)> openInbox;
        std::function<int()> unreadMails;
        std::function<void(engine::Node* parent)> openQuitLevel;
    };
    static State& state();

    static bool isSoundOn();
    static bool isMusicOn();
    // Starts the music unless it plays already or music is off.
    static void playBackgroundMusic();

    ENGINE_CREATE_FUNC(LayerSetting)
    bool init() override;
    ~LayerSetting() override;
    void refreshView() override;

    engine::ui::Button* soundButton = nullptr;
    engine::ui::Button* musicButton = nullptr;
    engine::ui::Button* languageButton = nullptr;
    engine::ui::Button* inboxButton = nullptr;
    engine::ui::Button* quitButton = nullptr;

private:
    void onLanguageChanged();
    void switchSound();
    void switchMusic();
    void quitLevel();
    void closePanel(bool withSound);

    engine::Node* panel_ = nullptr;
};

}  // namespace peaks
