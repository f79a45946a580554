#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/NodeVideoBridge.h"
#include "core/settings/LayerLanguages.h"
#include "core/settings/LayerSetting.h"
#include "events/board/monopoly/LayerMonopoly.h"
#include "events/board/monopoly/LayerMonopolyItems.h"
#include "events/board/monopoly/LayerMonopolyReward3Box.h"
#include "events/board/monopoly/Monopoly.h"
#include "home/LayerHomeKeyPopup.h"
#include "home/daily/LayerDailyReward.h"
#include "home/rewards/RewardPopups.h"
#include "home/inbox/LayerInbox.h"
#include "home/prompts/LayerRateUs.h"
#include "store/LayerStoreCoins.h"
#include "store/boost/LayerLevelCoin100Per.h"
#include "store/deals/LayerWonderDeals.h"
#include "store/deals/LayerWonderDealsComplete.h"
#include "store/deals/WonderDeals.h"
#include "store/express/LayerSaleTreasureExpress.h"
#include "store/express/LayerSaleTreasureExpressComplete.h"
#include "store/express/TreasureExpress.h"
#include "store/flower/FlowerSale.h"
#include "store/flower/LayerFlowerSale.h"
#include "store/freecoins/LayerFreeCoins.h"
#include "store/magical/LayerMagicalSale.h"
#include "store/magical/MagicalSale.h"
#include "store/piggy/LayerPiggyBank.h"
#include "store/piggy/LayerPiggyBankOpen.h"
#include "store/sales/LayerSalesOffer.h"
#include "store/sales/SalesManager.h"
#include "store/video/LayerWatchVideoX2.h"
#include "store/wheel/LayerSaleTreasureWheel.h"
#include "store/wheel/TreasureWheel.h"
#include "store/wheel/TreasureWheelPopups.h"
#include "minigames/events/LayerMiniGameHelp.h"
#include "minigames/events/LayerMiniGameRestart.h"
#include "minigames/events/LayerMiniGameShop.h"
#include "minigames/events/LayerMiniGameShopComplete.h"
#include "minigames/events/LayerMiniGameStart.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/magicpair/LayerMagicPairBoard.h"
#include "minigames/magicpair/MagicPairPopups.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "events/tickets/wishwheel/LayerWishWheel.h"
#include "events/tickets/wishwheel/LayerWishWheelKeepSpining.h"
#include "events/tickets/wishwheel/WishWheel.h"
#include "events/tickets/wishwheel/WishWheelViews.h"
#include "core/KeyValue.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "names/KeyNames.h"
#include "support/GameNamespaces.h"
#include "support/TranslatedScreens.h"

// Every screen and popup of the game, each with the fixture that builds it in the current
// language: the screen check builds them all in every translated language. A new screen
// registers here (docs/building-a-screen.md).
struct RegisteredScreen {
    std::string name;
    // Builds the screen, setting up the state it shows first; the check adds it to the scene.
    std::function<engine::Node*()> make;
    // Frames to run before the check, so the opening frames have played.
    int openFrames = 40;
};

inline std::vector<RegisteredScreen> registeredScreens() {
    auto node = [](auto* screen) { return static_cast<engine::Node*>(screen); };
    auto layer = [](int value) {
        const auto& make = homeHooks().layers[value];
        return make ? make() : nullptr;
    };
    std::vector<RegisteredScreen> out;
    for (const TranslatedScreen& s : translatedScreens()) out.push_back({s.name, s.make});
    for (int type = 0; type < kSalesTypeCount; ++type)
        out.push_back({"sale " + std::to_string(type), [=] { return layer(kLayerSalesOffer0 + type); }});
    const std::vector<RegisteredScreen> more = {
        {"wonder deals",
         [=] {
             WonderDeals::setEndTime(getNowSecs() + 90000);
             return layer(kLayerWonderDeals);
         },
         60},
        {"flower sale",
         [=] {
             FlowerSale::setEndTime(getNowSecs() + 50000);
             FlowerSale::reset();
             return layer(kLayerFlowerSale);
         },
         60},
        {"magical sale",
         [=] {
             MagicalSale::reset();
             MagicalSale::setEndTime(getNowSecs() + 100000);
             return layer(kLayerMagicalSale);
         }},
        {"treasure wheel",
         [=] {
             TreasureWheel::reset();
             TreasureWheel::setEndTime(getNowSecs() + 86400);
             return layer(kLayerTreasureWheel);
         },
         60},
        {"treasure wheel, won", [=] { return node(LayerSaleTreasureWheelComplete::create({1, 2, 13000, 100, true})); }},
        {"treasure wheel, leave", [=] { return node(LayerSaleTreasureWheelLeave::create()); }},
        {"treasure wheel, leave rewards", [=] { return node(LayerSaleTreasureWheelLeaveRewards::create()); }},
        {"treasure wheel, help", [=] { return node(LayerSaleTreasureWheelHelp::create()); }},
        {"free coins",
         [=] {
             NodeVideoBridge::state().isReady = true;
             return node(LayerFreeCoins::create());
         }},
        {"piggy bank", [=] { return layer(kLayerPiggyBank); }},
        {"treasure express",
         [=] {
             TreasureExpress::setEndTime(getNowSecs() + 5000);
             return node(LayerSaleTreasureExpress::create());
         }},
        {"treasure express, help", [=] { return node(LayerSaleTreasureExpressHelp::create()); }},
        {"double reward", [=] { return node(LayerWatchVideoX2::create()); }},
        {"coin store", [=] { return node(LayerStoreCoins::create()); }},
        {"daily reward", [=] { return node(LayerDailyReward::create()); }},
        {"settings", [=] { return node(LayerSetting::create()); }},
        {"languages", [=] { return node(LayerLanguages::create()); }},
        {"inbox", [=] { return node(LayerInbox::create()); }},
        {"rate us", [=] { return node(LayerRateUs::create()); }},
        {"piggy bank, help", [=] { return node(LayerPiggyBankHelp::create()); }},
        {"piggy bank, opened", [=] { return node(LayerPiggyBankOpen::create(40000)); }},
        {"wonder deals, bought", [=] { return node(LayerWonderDealsComplete::create(2, false)); }},
        {"treasure express, bought",
         [=] { return node(LayerSaleTreasureExpressComplete::create({{kItemCoins, 50000}, {3, 4}, {5, 10}})); }},
        {"wish wheel",
         [=] {
             tickets::WishWheel::reset();
             tickets::WishWheel::keepBonus(100);  // the wheel upright: the check measures edges unturned
             tickets::WishWheel::setEndTime(getNowSecs() + 5000);
             return node(tickets::LayerWishWheel::create());
         }},
        {"jigsaw",
         [=] {
             tickets::Jigsaw::reset();
             tickets::Jigsaw::setEndTime(getNowSecs() + 5000);
             return layer(kLayerJigsaw);
         }},
        {"jigsaw, result",
         [=] {
             tickets::Jigsaw::reset();
             tickets::Jigsaw::roll();
             return node(tickets::LayerJigsawReward::create());
         }},
        {"wish wheel, bought", [=] { return node(tickets::LayerWishWheelComplete::create(tickets::WishWheel::packAmounts(90))); }},
        {"wish wheel, keep spinning", [=] { return node(tickets::LayerWishWheelKeepSpining::create()); }},
        {"double reward, paid", [=] { return node(LayerWatchVideoX2Complete::create()); }},
        {"level coins boost", [=] { return node(LayerLevelCoin100Per::create()); }},
        {"chest reward",
         [=] {
             auto* popup = LayerChestReward1::create();
             popup->addRewardItem(kItemCoins, 2500);
             return node(popup);
         },
         150},
        {"monopoly",
         [=] {
             board::Monopoly::setEndTime(getNowSecs() + 300000);
             board::Monopoly::addCash(2000);
             return node(board::LayerMonopoly::create());
         },
         120},
        {"monopoly, build", [=] {
             board::Monopoly::setEndTime(getNowSecs() + 300000);
             board::Monopoly::addCash(9000);
             return node(board::LayerMonopoly::create());
         },
         120},
        {"monopoly, stage reward", [=] { return node(board::LayerMonopolyItems::create()); }, 60},
        {"monopoly, four boxes", [=] { return node(board::LayerMonopolyReward3Box::create()); }, 120},
    };
    out.insert(out.end(), more.begin(), more.end());
    // The mini-game events: a path part paid, with tickets for the next stage.
    auto path = [](peaks::minigames::MiniGameEvent& e) {
        e.setEndTime(getNowSecs() + 90000);
        e.reset();
        e.addTicket(60);
    };
    using namespace peaks::minigames;
    const std::vector<RegisteredScreen> miniGames = {
        {"magic pair path", [=] { path(magicPair()); return node(LayerMagicPairStart::create()); }},
        {"monkey run path", [=] { path(monkeyRun()); return node(LayerMonkeyRunStart::create()); }},
        {"magic pair restart", [=] { return node(LayerMagicPairRestart::create()); }},
        {"monkey run restart", [=] { return node(LayerMonkeyRunRestart::create()); }},
        {"magic pair shop", [=] { return node(LayerMiniGameShop::create(kActivityMagicPair)); }, 60},
        {"monkey run shop", [=] { return node(LayerMiniGameShop::create(kActivityMonkeyRun)); }, 60},
        {"mini-game shop complete",
         [=] { return node(LayerMiniGameShopComplete::create({{1, 3}, {11, 20000}, {17, 75}})); }},
        {"magic pair help", [=] { return node(LayerMiniGameHelp::create(kActivityMagicPair)); }, 110},
        {"monkey run help", [=] { return node(LayerMiniGameHelp::create(kActivityMonkeyRun)); }, 110},
        {"magic pair board", [=] { path(magicPair()); return node(LayerMagicPairBoard::create()); }, 60},
        {"magic pair quit", [=] { return node(LayerMagicPairQuit::create()); }},
    };
    out.insert(out.end(), miniGames.begin(), miniGames.end());
    // The jackpot is a scene of its own, checked whole; its layer is the scene's one child.
    auto jackpot = [](int prizeBin) -> engine::Node* {
        using peaks::jackpot::GameJackpot;
        setIntValue(keys::guestIndex, 6);
        setIntValue(keys::dropFreeCount, 2);
        engine::Scene* scene = GameJackpot::createScene();
        if (scene != nullptr && prizeBin >= 0)
            for (engine::Node* c : scene->getChildren())
                if (auto* layer = dynamic_cast<GameJackpot*>(c)) layer->showPrize(prizeBin);
        return scene;
    };
    const std::vector<RegisteredScreen> jackpotScreens = {
        {"jackpot", [=] { return jackpot(-1); }, 60},
        // Before its overlay takes the touches of the board under it.
        {"jackpot, result", [=] { return jackpot(2); }, 118},
    };
    out.insert(out.end(), jackpotScreens.begin(), jackpotScreens.end());
    return out;
}
