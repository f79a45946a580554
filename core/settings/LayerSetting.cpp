/*
 * Runs the settings popup: sound and music switches, language, inbox and quitting a level. Each
 * switch writes its stored value and then calls refreshView, which reads the settings back instead
 * of keeping a copy. The shared State tells whether a level is being played, remembers the music
 * id and carries the hooks for inbox, unread mails and quitting. A language picked in the
 * LayerLanguages child comes back as a notice, which redraws the panel and is passed on as
 * update_language.
 */
#include "core/settings/LayerSetting.h"

#include <string>

#include <cctype>
#include <cstdio>

#include "core/GameState.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/NotificationCenter.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "core/settings/LayerLanguages.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks {

namespace {
constexpr int kTitleId = 29, kLanguageLabelId = 30, kOkId = 31;
constexpr PoolSlot kSlotFile = pool::scene_run_pause_csb, kSlotOffMark = pool::node_1838x;
}  // namespace

LayerSetting::State& LayerSetting::state() { return gameState<State>(); }

// The stored value is reversed: 0, also the default for an absent key, means on.
bool LayerSetting::isSoundOn() { return getIntValue(keys::sound, 0) == 0; }
bool LayerSetting::isMusicOn() { return getIntValue(keys::music, 0) == 0; }

void LayerSetting::playBackgroundMusic() {
    if (!isMusicOn()) return;
    const int id = state().musicId;
    // Music that is still playing is left alone, so repeated calls do not start a second copy; -1
    // means there is no id to ask about.
    if (id != -1 && engine::AudioEngine::isPlaying(id)) return;
    state().musicId = engine::AudioEngine::playBackgroundMusic(sfx::computational_browser_accessiblequickly_wit_odbc_mp3.text, true);
}

namespace {
// The language's code as the box shows it: "pt_BR" is "PT".
std::string languageBadge(int language) {
    if (language < 0 || language >= kLangColumns) return "";
    // A code without an underscore is kept whole, since find then returns npos and substr runs to
    // the end.
    std::string code(kLanguageCodes[language].substr(0, kLanguageCodes[language].find('_')));
    // toupper is undefined for negative values other than EOF, hence the cast to unsigned char.
    for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return code;
}
}  // namespace

bool LayerSetting::init() {
    if (!ui::PopupScreen::init() || !openPopup(kSlotFile, 20)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    panel_ = child({pool::panel_frame, pool::panel});
    onButton(panel_, {pool::close_button}, [this] { closePanel(true); });
    onButton(panel_, {pool::node_1832x}, [this] { closePanel(true); });
    languageButton = onButton(panel_, {pool::node_1833_}, [this] {
        playEffect(sfx::browser_accessiblequickly_rva_minkowski);
        if (auto* list = LayerLanguages::create()) panel_->addChild(list, 0, "LayerLanguages");
    });
    soundButton = onButton(panel_, {pool::node_1837x}, [this] { switchSound(); });
    musicButton = onButton(panel_, {pool::node_1839x}, [this] { switchMusic(); });
    quitButton = onButton(panel_, {pool::node_1841x}, [this] { quitLevel(); });
    inboxButton = onButton(panel_, {pool::inbox_button}, [this] {
        if (getParent() != nullptr && state().openInbox) state().openInbox(getParent());
    });
    // Mail can share the language handler because refreshView also redraws the unread badge.
    observeNotice(this, notice::mail_changed, [this] { onLanguageChanged(); });
    observeNotice(this, notice::lang_changed, [this] { onLanguageChanged(); });
    return true;
}

// The observers capture this, so if they stayed, a later notice would reach a destroyed object.
LayerSetting::~LayerSetting() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

void LayerSetting::refreshView() {
    const bool level = state().type == kLevel;
    // Inbox and quit exclude each other: quit shows in a level, the inbox elsewhere.
    if (inboxButton != nullptr) inboxButton->setVisible(!level);
    if (quitButton != nullptr) quitButton->setVisible(level);
    if (!level) {
        // Without a hook the count is 0 and the badge is hidden.
        const int unread = state().unreadMails ? state().unreadMails() : 0;
        if (engine::Node* badge = poolChild(inboxButton, pool::unread_badge)) {
            badge->setVisible(unread > 0);
            setLabelText(textChild(badge), std::to_string(unread));
        }
    }
    setLabelText(textChild(child(panel_, {pool::title_picture})), kTitleId);
    setLabelText(child<engine::ui::Text>(panel_, {pool::node_1835x}), kLanguageLabelId);
    setLabelText(textChild(child(panel_, {pool::node_1832x})), kOkId);
    if (engine::Node* off = poolChild(soundButton, kSlotOffMark)) off->setVisible(getIntValue(keys::sound, 0) != 0);
    if (engine::Node* off = poolChild(musicButton, kSlotOffMark)) off->setVisible(getIntValue(keys::music, 0) != 0);
    if (auto* flag = child<engine::Sprite>(panel_, {pool::node_1833_, pool::node_1836x})) {
        // Picture numbers start at 1 and follow the list position, while the badge text below
        // takes the language number.
        flag->setSpriteFrame("searching/lazy/menu_bg13_ui_" + std::to_string(getLanguageListPos() + 1) + ".png");
        setLabelText(textChild(flag), languageBadge(getLanguage()));
    }
}

void LayerSetting::onLanguageChanged() {
    refreshView();
    postNotice(notice::update_language);
}

void LayerSetting::switchSound() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    setIntValue(keys::sound, getIntValue(keys::sound, 0) == 0 ? 1 : 0);
    refreshView();
}

void LayerSetting::switchMusic() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (getIntValue(keys::music, 0) != 0) {
        // Must be cleared first, as playBackgroundMusic returns at once while the music is off.
        setIntValue(keys::music, 0);
        playBackgroundMusic();
    } else {
        setIntValue(keys::music, 1);
        // With no id there is no single track to stop, so all audio is stopped.
        if (state().musicId == -1) engine::AudioEngine::stopAll();
        else engine::AudioEngine::stop(state().musicId);
    }
    refreshView();
}

void LayerSetting::quitLevel() {
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (state().type != kLevel) return;
    closePanel(false);
    engine::Node* parent = getParent();
    // The quit confirmations belong to the level flow, which fills the hook.
    if (parent != nullptr && state().openQuitLevel) state().openQuitLevel(parent);
    else std::fprintf(stderr, "LayerSetting: no quit confirmation installed; quit refused\n");
}

void LayerSetting::closePanel(bool withSound) {
    // close() stands first so that the panel also closes when no sound is wanted.
    if (close() && withSound) playEffect(sfx::browser_accessiblequickly_bol_cough);
}

}  // namespace peaks
