#pragma once
#include <array>

#include "core/ui/PopupScreen.h"
#include "core/ui/TextWarmUp.h"
#include "eventkit/EventIcon.h"
#include "eventkit/LayerPurchaseComplete.h"

namespace engine::ui {
class Button;
class ImageView;
class LoadingBar;
class ScrollView;
class Text;
}  // namespace engine::ui

namespace peaks::home {
class SceneHome;
}

namespace peaks::progress {

// The monthly quest screen: 30 tiers in a scroll view, each with a normal and a VIP reward and
// their claim buttons; claims pay through the reward-items popup.
class LayerMonthlyQuest : public ui::PopupScreen {
public:
    struct Tier {
        engine::ui::ImageView* picture = nullptr;
        engine::Node* normal = nullptr;
        engine::Node* vip = nullptr;
        engine::Node* normalDone = nullptr;
        engine::Node* vipDone = nullptr;
        engine::ui::Button* normalClaim = nullptr;
        engine::ui::Button* vipClaim = nullptr;
        engine::Node* reached = nullptr;
    };

    ENGINE_CREATE_FUNC(LayerMonthlyQuest)
    // What the screen shows, warmed while its home icon shows.
    static void addScreenTexts(std::vector<ui::ScreenText>& texts);
    bool init() override;
    void refreshView() override;

    const Tier& tier(int i) const { return tiers_[i]; }
    engine::Node* progressGroup() const { return progress_; }
    engine::ui::LoadingBar* bar() const { return bar_; }
    engine::ui::Text* countText() const { return countText_; }
    engine::ui::ScrollView* list() const { return list_; }
    engine::Node* vipButton() const { return vipBuy_; }

private:
    void buildTier(int i);
    void claim(int tier, bool vip);
    void openOffer();

    std::array<Tier, 30> tiers_{};
    engine::Node* progress_ = nullptr;
    engine::Node* allDone_ = nullptr;
    engine::Node* vipBuy_ = nullptr;
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Text* countText_ = nullptr;
    engine::ui::ScrollView* list_ = nullptr;
};

// The VIP offer: the VIP rewards already reached and those still to come, summed by kind.
class LayerMonthlyQuestVip : public ui::PopupScreen {
public:
    static constexpr int kHolders = 12;
    ENGINE_CREATE_FUNC(LayerMonthlyQuestVip)
    bool init() override;
    // The kinds shown in a group's holders, in order (coins in their own holder).
    const std::vector<int>& shownKinds(bool reached) const { return reached ? reachedKinds_ : comingKinds_; }
    engine::Node* tip() const { return tip_; }
    engine::ui::Text* tipText() const { return tipText_; }
    static engine::Node* getPreviewNode(int kind, int amount);
    // Taps on a preview of a percentage kind explain it.
    void showTip(int kind, engine::Node* at);

private:
    void fillGroup(engine::Node* group, bool reached);
    engine::Node* tip_ = nullptr;
    engine::ui::Text* tipText_ = nullptr;
    std::vector<int> reachedKinds_, comingKinds_;
};

// After the VIP purchase: it only says so.
class LayerMonthlyQuestVipBought : public eventkit::LayerPurchaseComplete {
public:
    static LayerMonthlyQuestVipBought* create();

private:
    friend class eventkit::LayerPurchaseComplete;
    LayerMonthlyQuestVipBought();
};

// The quest's home icon, with a place of its own: the running tier's progress, the rewards
// waiting, the VIP mark; binding it starts the quest of a new month.
class MonthlyQuestIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(MonthlyQuestIcon)
    MonthlyQuestIcon();
    ~MonthlyQuestIcon() override;
    void refreshView() override;
    engine::ui::Text* countText() const { return count_; }
    engine::Node* vipMark() const { return vipMark_; }
    bool attentionRunning() const { return looping_; }

protected:
    void onBound() override;

private:
    engine::ui::LoadingBar* bar_ = nullptr;
    engine::ui::Text* count_ = nullptr;
    engine::Node* vipMark_ = nullptr;
    bool looping_ = false;
};

// The two one-time guides: the icon on the home scene, then the progress on the screen.
bool tryShowMonthlyIconGuide(home::SceneHome* home);
bool tryShowMonthlyGuide2(engine::Node* progress);

}  // namespace peaks::progress
