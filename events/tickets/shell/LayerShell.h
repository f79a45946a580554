#pragma once
#include <array>
#include <string>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "events/tickets/shell/ShellEvent.h"

namespace engine::ui {
class ScrollView;
}

namespace peaks::tickets {

// The shell sheet, loaded by every view that draws from it.
void loadShellPictures();

// The climb: the tower of floors with the climber, four shells to pick from, the ghost's treat,
// the bar of what was found and the three dialogs (leave, collect, give up). The state lives in
// ShellEvent; the found counts are this screen's until a pick, a collect or a give-up saves them.
class LayerShell : public ui::PopupScreen {
public:
    ENGINE_CREATE_FUNC(LayerShell)
    // What the screen shows, warmed while its home icon shows.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    bool init() override;
    void refreshView() override;

    void onMainButtonTouch();
    void onShellTouch(int i);
    void onTreatTouch();
    void onGiveUpTouch();
    void onCloseTouch();
    void showQuitDialog();
    void showCollectDialog();
    void showGiveUpDialog();

    // Where the slot-th found kind sits in a row of the found kinds (two rows past six).
    engine::Vec2 getRewardSlotPos(int slot, int spacing, int offset) const;
    // A reward icon of kind k (the ghost is kind 13) with its amount text.
    static engine::Node* createRewardIcon(int k);
    static engine::ui::Text* amountText(engine::Node* icon);
    static std::string amountLabel(int kind, int amount);

    const ShellEvent::Counts& foundCounts() const { return foundCounts_; }
    engine::ui::Button* mainButton() const { return mainButton_; }
    engine::ui::Widget* shell(int i) const { return i >= 0 && i < 4 ? shells_[i] : nullptr; }
    engine::ui::Button* treatButton() const { return treatButton_; }
    engine::ui::Button* giveUpButton() const { return giveUpButton_; }
    engine::ui::Button* closeButton() const { return closeButton_; }
    engine::Node* startPanel() const { return startPanel_; }
    engine::Node* shellRow() const { return shellRow_; }
    engine::Node* treatPanel() const { return treatPanel_; }
    engine::Node* topPanel() const { return topPanel_; }
    engine::Node* barIcon(int k) const { return k >= 0 && k < ShellEvent::kKinds ? barIcons_[k] : nullptr; }
    engine::Node* climber() const { return climber_; }
    engine::ActionTimeline* decorationLook() const { return decorationLook_.get(); }
    engine::ui::Text* priceText() const { return priceText_; }
    engine::ui::Text* ticketText() const { return ticketText_; }
    engine::ui::Text* coinText() const { return coinText_; }
    bool isPicking() const { return picking_; }
    // The dialog showing, by its node name, or nullptr.
    engine::Node* dialog(const char* name) const;
    engine::ui::Button* dialogButton(const char* name, int tag) const;

    static constexpr const char* kQuitName = "ui_shell_quit";
    static constexpr const char* kRewardName = "ui_shell_reward";
    enum DialogTag { kGo = 0, kBack = 1, kCollect = 2, kGiveUp = 3 };

private:
    void findNodes();
    void setStartView();
    void setClimbView(int f);
    void refreshRewardBar(bool topBonus);
    void setTargets(bool on);
    void placeClimber(int f);
    float floorHeight(int f) const;
    void scrollTowerTo(int f);
    void playShell(int i, int from, int to, bool loop);
    void tintShell(int i, uint8_t grey);
    void climb(int f);
    void landed(int k, engine::Vec2 target, int tapped);
    void revealed(int k);
    void ready(int k);
    void showTreat();
    void onDialogButtonTouch(engine::Node* dialog, int tag);
    enum class DialogKind { Quit, GiveUp, Collect };
    engine::Node* openDialog(DialogKind kind);
    void listRewards(engine::Node* dialog, float lift);
    void grant();
    void leave();
    ui::LoadedLayout& dialogLayout(engine::Node* dialog);
    void shutDialog(engine::Node* dialog, bool remove);
    void coverScreen(bool covered);
    static engine::Node* dialogButtonOf(engine::Node* dialog, int tag);

    ShellEvent::Counts foundCounts_{};
    std::array<int, 4> shellContents_{};
    int ghostShell_ = 0;
    std::array<engine::Node*, ShellEvent::kKinds> barIcons_{};
    std::array<engine::ui::Widget*, 4> shells_{};
    std::array<ui::LoadedLayout, 4> shellNodes_{};
    std::array<engine::Node*, 30> floors_{};
    engine::Node* startPanel_ = nullptr;
    engine::Node* gamePanel_ = nullptr;
    engine::Node* shellRow_ = nullptr;
    engine::Node* treatPanel_ = nullptr;
    engine::Node* topPanel_ = nullptr;
    engine::Node* rewardBar_ = nullptr;
    engine::Node* climber_ = nullptr;
    engine::Node* coinGroup_ = nullptr;
    engine::Node* ticketGroup_ = nullptr;
    engine::ui::ScrollView* tower_ = nullptr;
    engine::ui::Button* mainButton_ = nullptr;
    engine::ui::Button* treatButton_ = nullptr;
    engine::ui::Button* giveUpButton_ = nullptr;
    engine::ui::Button* closeButton_ = nullptr;
    engine::ui::Text* startLabel_ = nullptr;
    engine::ui::Text* collectLabel_ = nullptr;
    engine::ui::Text* collectedLabel_ = nullptr;
    engine::ui::Text* ticketText_ = nullptr;
    engine::ui::Text* coinText_ = nullptr;
    engine::ui::Text* priceText_ = nullptr;
    engine::RefPtr<engine::ActionTimeline> decorationLook_;
    ui::LoadedLayout quitDialog_;
    ui::LoadedLayout rewardDialog_;
    bool picking_ = false;
};

}  // namespace peaks::tickets
