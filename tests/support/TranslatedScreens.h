/*
 * Supplies the two axes of a translation check, the language indices and a table of screen
 * factories, plus a walker that gathers the labels of whatever a factory builds. Nothing is built
 * until `make` is called, so the language has to be chosen before that call. Several factories
 * first write shared state (lives, current level, video readiness, quit hooks) and then create
 * their node. The lives and level-start factories leave that state as they set it, so a new row
 * should set what it depends on.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "cardgame/layers/LayerConfirmQuitLevel.h"
#include "cardgame/layers/LayerLose.h"
#include "cardgame/layers/LayerQuitLevel.h"
#include "cardgame/layers/LayerWatchAddCards.h"
#include "cardgame/layers/LevelQuitHooks.h"
#include "cardgame/layers/LayerWin.h"
#include "cardgame/levelstart/LayerPlayLevel.h"
#include "core/LevelProgress.h"
#include "core/NodeVideoBridge.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/LanguageIndex.h"
#include "core/LayerNoticePopup.h"
#include "core/lives/LayerLives.h"
#include "core/lives/LayerLivesRefill.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/scene/Node.h"
#include "names/KeyNames.h"
#include "engine/ui/Text.h"
#include "home/SceneHome.h"
#include "names/KeyNames.h"
#include "support/GameNamespaces.h"

// The languages with translations, English first: every column of the tables.
inline std::vector<int> translatedLanguages() {
    // English is seeded as index 0 because the code list below leaves it out. The rest follow the
    // order of that list, whatever index each code maps to.
    std::vector<int> out = {0};
    for (const char* code : {"fr", "de", "es", "ja", "ko", "pt_BR", "zh_Hans", "zh_Hant", "th", "it", "ru", "tr", "id",
                             "sv", "da", "nb", "fi", "cs", "uk", "hi", "dz", "km", "lo", "vi", "ms", "pl", "nl", "my",
                             "bo"})
        out.push_back(languageIndexForCode(code));
    return out;
}

// Every screen built so far that sets texts, made in the current language.
struct TranslatedScreen {
    const char* name;
    // Runs afresh on each call and hands back a new node, so one row can serve every language in
    // turn.
    std::function<engine::Node*()> make;
    // At least this many labels with a layout box; the home screen's level number is fitted to a
    // box of its own.
    int boxedTexts;
};

// Lives left and unlimited lives on or off, whatever screens before set.
inline void setLivesState(int lives, bool unlimited) {
    // Cleared first so that a row without unlimited lives does not inherit the 3600 granted by an
    // earlier row.
    setIntValue(keys::unlimitied_live_end_time, 0);
    LayerLives::setLives(lives);
    if (unlimited) LayerLives::addUnlimitedLivesTime(3600);
}

// The state is written before `create`, so the popup never starts from the lives of the row
// before.
inline engine::Node* livesPopup(int lives, bool unlimited) {
    setLivesState(lives, unlimited);
    return LayerLives::create();
}

// The level-start popup of a level, with or without a video ready for its booster draw.
inline engine::Node* levelStartPopup(int level, bool videoReady) {
    // Both values are written on every call, because they are shared and the previous row may have
    // left a ready video or another level.
    setCurrentLevel(level);
    NodeVideoBridge::state().isReady = videoReady;
    return LayerPlayLevel::create();
}

inline std::vector<TranslatedScreen> translatedScreens() {
    // The rows that use this helper capture it by value: they run after this function has
    // returned, when a reference to it would dangle.
    auto notice = [](const char* file, int title, int text, int button, int lines) {
        auto* popup = LayerNoticePopup::create();
        popup->init(file, title, text, button, lines);
        return popup;
    };
    return {
        {"home", [] { return static_cast<engine::Node*>(SceneHome::createScene()); }, 10},
        {"won layer",
         [] {
             auto* layer = LayerWin::create();
             layer->refreshView();
             return static_cast<engine::Node*>(layer);
         },
         7},
        {"lost layer",
         [] {
             auto* layer = LayerLose::create();
             layer->refreshView();
             return static_cast<engine::Node*>(layer);
         },
         9},
        {"no-video notice", [=] { return static_cast<engine::Node*>(notice("browser_accessiblequickly_roll_pronoun.csb", 46, 47, 48, 2)); },
         3},
        // Its callers put the coins received into the text, at scale 1.
        {"coin-pack notice",
         [=] {
             auto* popup = notice("browser_accessiblequickly_race_sign.csb", 17, 0, 3, 1);
             setLabelText(popup->getTextLabel(), std::string("15000"));
             popup->getTextLabel()->setScale(1);
             return static_cast<engine::Node*>(popup);
         },
         3},
        {"lives, full", [] { return livesPopup(LayerLives::kMaxLives, false); }, 7},
        {"lives, refilling", [] { return livesPopup(3, false); }, 7},
        {"lives, unlimited", [] { return livesPopup(LayerLives::kMaxLives, true); }, 6},
        {"lives refill",
         [] {
             // No lives and no unlimited time, whatever the lives rows above have left.
             setLivesState(0, false);
             return static_cast<engine::Node*>(LayerLivesRefill::create());
         },
         7},
        {"level start", [] { return levelStartPopup(12, false); }, 8},
        {"level start, video", [] { return levelStartPopup(LayerPlayLevel::kVideoPanelFromLevel + 9, true); }, 10},
        {"out-of-cards offer", [] { return static_cast<engine::Node*>(LayerWatchAddCards::create()); }, 4},
        {"quit level", [] { return static_cast<engine::Node*>(LayerQuitLevel::create()); }, 4},
        {"confirm quit, every row",
         [] {
             // Gives every row a different non-zero count: row 0 reports 10, row 1 reports 11 and
             // so on. `k` is captured by value because the hooks are called after the loop
             // variable is gone.
             for (int k = 0; k < kQuitLossCount; ++k) levelQuitHooks().counts[k] = [k] { return 10 + k; };
             auto* popup = LayerConfirmQuitLevel::create();
             // Puts the shared hooks back to empty so the made-up counts do not reach later
             // screens. The popup must therefore have taken its counts by the time `create`
             // returns.
             levelQuitHooks() = {};
             return static_cast<engine::Node*>(popup);
         },
         7},
        {"lives refilled notice", [=] { return static_cast<engine::Node*>(notice("browser_accessiblequickly_roll_club.csb", 8, 0, 3, 1)); }, 3},
    };
}

// The text labels under a node, depth first.
inline void collectTexts(engine::Node* node, std::vector<engine::ui::Text*>& out) {
    // Appends to `out` without clearing it, so several trees can be gathered into one list; a null
    // root adds nothing. Visibility is not looked at, so hidden labels are included. The pointers
    // are borrowed from the tree and last only as long as its nodes.
    if (node == nullptr) return;
    if (auto* text = dynamic_cast<engine::ui::Text*>(node)) out.push_back(text);
    for (engine::Node* child : node->getChildren()) collectTexts(child, out);
}
