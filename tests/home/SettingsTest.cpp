/*
 * Works the settings panel and its language list through real taps on the home, then checks the
 * stored settings, the calls that reach the audio backend, the texts and the drawn pixels. Tests
 * reach the panel through openSettings, which opens a fresh home first, so a setting stored before
 * that call also shapes what the home does on entry. The music id in LayerSetting::state()
 * outlives a single home, and several tests follow it from one step to the next.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <memory>
#include <string>

#include "core/KeyValue.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/settings/LayerLanguages.h"
#include "core/settings/LayerSetting.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"
#include "support/HomeScreenshot.h"

namespace {

class Settings : public HomeScreenshotTest {
protected:
    void SetUp() override {
        HomeScreenshotTest::SetUp();
        // The engine takes ownership in setBackend, so the raw pointer is taken before the move.
        // It serves only to read the recorded calls, and holds for as long as this backend stays
        // installed.
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        audio = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
    }
    // Opens the home and taps its settings button.
    LayerSetting* openSettings() {
        openHome(kEnterAfterLeavingLevel, 12);
        seconds(0.6f);
        tap(poolChild(home->iconPlace(HomeIcon::Settings), pool::settings_button));
        seconds(0.5f);
        // Gives null when no panel opened, so callers assert on it before using it.
        return dynamic_cast<LayerSetting*>(home->getChildByName("LayerSetting"));
    }
    // Finds the title by its path of pool names on every call, so it reads the text as it stands
    // after a redraw.
    std::string titleOf(LayerSetting* panel) {
        engine::ui::Text* t = textChild(LayerSetting::child(panel->root(), {pool::panel_frame, pool::panel, pool::title_picture}));
        return t != nullptr ? t->getString() : "";
    }
    engine::SilentAudioBackend* audio = nullptr;
};

TEST_F(Settings, TheSoundSwitchSilencesEffects) {
    LayerSetting* panel = openSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(playEffect(sfx::browser_accessiblequickly_rva_minkowski), 0);
    tap(panel->soundButton);
    // The stored value is an off mark: 1 means silent, and 0, also the default, means sound is on.
    EXPECT_EQ(getIntValue(keys::sound, 0), 1);
    EXPECT_EQ(playEffect(sfx::browser_accessiblequickly_rva_minkowski), -1) << "nothing reaches the backend";
    tap(panel->soundButton);
    EXPECT_GE(playEffect(sfx::browser_accessiblequickly_rva_minkowski), 0);
}

TEST_F(Settings, TheMusicSwitchStopsTheTrackAndStartsItAgain) {
    LayerSetting* panel = openSettings();
    ASSERT_NE(panel, nullptr);
    const int first = LayerSetting::state().musicId;
    ASSERT_NE(first, -1) << "the home scene started the music";
    EXPECT_TRUE(engine::AudioEngine::isPlaying(first));
    tap(panel->musicButton);
    EXPECT_FALSE(engine::AudioEngine::isPlaying(first));
    tap(panel->musicButton);
    // The id is read afresh because switching on starts a new track with a new id; the old one
    // stays stopped.
    EXPECT_TRUE(engine::AudioEngine::isPlaying(LayerSetting::state().musicId));
    EXPECT_NE(LayerSetting::state().musicId, first) << "started again from the beginning";
}

TEST_F(Settings, MusicOffBeforeAnyMusicStopsEverySound) {
    // 1 means music off, so the home starts no track and the stored id stays -1.
    setIntValue(keys::music, 1);
    LayerSetting* panel = openSettings();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LayerSetting::state().musicId, -1);
    tap(panel->musicButton);  // on
    tap(panel->musicButton);  // off again: a stored id now
    // Sets up a rare state: music is on by its setting, yet no track id is known. The next tap
    // switches music off with nothing to stop by id, and the panel falls back to stopping every
    // sound.
    LayerSetting::state().musicId = -1;
    setIntValue(keys::music, 0);
    tap(panel->musicButton);
    EXPECT_EQ(audio->calls().back().op, engine::SilentAudioBackend::Op::StopAll);
}

// Each home scene asks for the music: with music off none plays, and with it on one track plays
// however many homes follow.
TEST_F(Settings, EveryHomeKeepsOneTrackAndMusicOffKeepsItQuiet) {
    // Counts over the whole log since SetUp, not per home, so a total that stays at 1 after
    // another home opens means no new track began.
    auto musicPlays = [this] {
        int n = 0;
        for (const auto& call : audio->calls()) n += call.op == engine::SilentAudioBackend::Op::PlayMusic;
        return n;
    };
    setIntValue(keys::music, 1);
    openHome(kEnterAfterLeavingLevel, 12);
    EXPECT_EQ(musicPlays(), 0);
    EXPECT_EQ(LayerSetting::state().musicId, -1);
    setIntValue(keys::music, 0);
    openHome(kEnterAfterLeavingLevel, 12);
    EXPECT_EQ(musicPlays(), 1);
    const int id = LayerSetting::state().musicId;
    EXPECT_TRUE(engine::AudioEngine::isBackgroundMusicPlaying());
    openHome(kEnterAfterWin, 13);
    EXPECT_EQ(musicPlays(), 1) << "no second copy";
    // The same id shows that the first track carried on rather than being replaced.
    EXPECT_EQ(LayerSetting::state().musicId, id);
}

// Choosing a language redraws the open panel, the list and the home's own texts at once.
TEST_F(Settings, ALanguageRedrawsEveryOpenScreenAndBack) {
    LayerSetting* panel = openSettings();
    ASSERT_NE(panel, nullptr);
    // This label belongs to the home under the panel, so its change shows that the redraw reaches
    // beyond the panel itself.
    engine::ui::Text* livesTime = dynamic_cast<engine::ui::Text*>(
        poolChild(poolChild(home->iconPlace(HomeIcon::Lives), pool::widget_button), pool::countdown));
    ASSERT_NE(livesTime, nullptr);
    // Taken before any choice is made, to compare with once the first row brings language 0 back.
    const std::string englishTitle = titleOf(panel), englishFull = livesTime->getString();
    tap(panel->languageButton);
    seconds(0.5f);
    auto* list = dynamic_cast<LayerLanguages*>(LayerSetting::child(panel->root(), {pool::panel_frame, pool::panel})
                                                   ->getChildByName("LayerLanguages"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->buttons[1], nullptr);
    tap(list->buttons[1]);  // the second row: German
    // Row and language numbers differ here: button 1 stands for language 2.
    EXPECT_EQ(getLanguage(), 2);
    EXPECT_EQ(titleOf(panel), getStringById(29, 2));
    EXPECT_NE(titleOf(panel), englishTitle);
    EXPECT_EQ(livesTime->getString(), getStringById(9, 2));
    // The mark has to move onto the chosen row as well.
    EXPECT_EQ(list->mark->getPosition(), list->buttons[1]->getPosition());
    tap(list->buttons[0]);
    EXPECT_EQ(getLanguage(), 0);
    EXPECT_EQ(titleOf(panel), englishTitle);
    EXPECT_EQ(livesTime->getString(), englishFull);
}

TEST_F(Settings, TheListTableMapsButtonsToLanguages) {
    EXPECT_EQ(LayerLanguages::languageOfButton(0), 0);
    // Rows 1 and 2 are swapped against the language numbers, while 0 and 29 map to themselves.
    EXPECT_EQ(LayerLanguages::languageOfButton(1), 2);
    EXPECT_EQ(LayerLanguages::languageOfButton(2), 1);
    EXPECT_EQ(LayerLanguages::languageOfButton(29), 29);
    // A button number of 30 falls back to language 0.
    EXPECT_EQ(LayerLanguages::languageOfButton(30), 0);
    setLanguage(2);
    // The way back through the same table: language 2 sits at list position 1.
    EXPECT_EQ(getLanguageListPos(), 1);
}

TEST_F(Settings, ItsScreenShowsTheSwitchesAndNoMissingPicture) {
    ASSERT_NE(openSettings(), nullptr);
    shoot("settings");
    EXPECT_EQ(standInPixels(), 0);
    // The round blue switches in the middle of the panel, the green OK button below them.
    EXPECT_GT(count(440, 330, 840, 420, [](engine::Color4B c) { return c.b > 150 && c.b > c.r + 60; }), 4000);
    EXPECT_GT(count(520, 500, 760, 560, [](engine::Color4B c) { return c.g > 150 && c.g > c.r + 40 && c.g > c.b + 40; }), 4000);
}

// The language box shows the flag of the language and writes its code over it.
TEST_F(Settings, TheLanguageBoxShowsTheCurrentLanguage) {
    for (const char* code : {"en", "de", "pt_BR", "ja"}) {
        SCOPED_TRACE(code);
        // Set before the panel opens, so this checks what a new panel draws rather than a redraw
        // of an open one.
        setLanguage(languageIndexForCode(code));
        LayerSetting* panel = openSettings();
        ASSERT_NE(panel, nullptr);
        auto* flag = LayerSetting::child<engine::Sprite>(panel->root(),
                                                         {pool::panel_frame, pool::panel, pool::node_1833_, pool::node_1836x});
        ASSERT_NE(flag, nullptr);
        ASSERT_NE(flag->getSpriteFrame(), nullptr);
        // Flag pictures are numbered from 1 by list position, not by language number: German is
        // language 2 at position 1, so its picture ends in 2.
        EXPECT_EQ(flag->getSpriteFrame()->getName(),
                  "searching/lazy/menu_bg13_ui_" + std::to_string(getLanguageListPos() + 1) + ".png");
        // Two letters are enough for the badge: pt_BR gives pt, then PT.
        std::string badge(code, 2);
        // The inner cast matters because toupper is undefined for negative char values.
        for (char& c : badge) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        ASSERT_NE(textChild(flag), nullptr);
        EXPECT_EQ(textChild(flag)->getString(), badge);
    }
}

}  // namespace
