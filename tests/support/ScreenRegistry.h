/*
 * Collects named recipes for screens into one flat list, group by group. Building the list creates
 * no screen and writes no game state: that happens when a caller runs an entry's recipe, which
 * first stores the state to show and then creates the node. Much of that state is shared, in key
 * values, event classes and static members, so what one recipe writes can still be there when the
 * next runs. Recipes that need a known start therefore reset their event or write each value
 * themselves, and the order of those writes matters. A recipe may return null when its screen
 * can't be created.
 */
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/HomeHooks.h"
#include "core/Language.h"
#include "core/NodeVideoBridge.h"
#include "core/settings/LayerLanguages.h"
#include "core/settings/LayerSetting.h"
#include "events/board/monopoly/LayerMonopoly.h"
#include "events/board/monopoly/LayerMonopolyItems.h"
#include "events/board/monopoly/LayerMonopolyReward3Box.h"
#include "events/board/monopoly/Monopoly.h"
#include "events/board/asiajourney/AsiaJourney.h"
#include "events/board/asiajourney/AsiaJourneyPopups.h"
#include "events/board/asiajourney/AsiaJourneyTask.h"
#include "events/board/asiajourney/LayerAsiaJourney.h"
#include "events/board/asiajourney/LayerAsiaJourneyBuild.h"
#include "events/board/asiajourney/LayerAsiaJourneyChestOpen.h"
#include "events/board/asiajourney/LayerAsiaJourneyEnd.h"
#include "events/board/asiajourney/LayerAsiaJourneyShop.h"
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
#include "minigames/rungame/LayerRunGuide.h"
#include "minigames/rungame/LayerRunPopups.h"
#include "minigames/rungame/LayerRunUI.h"
#include "minigames/rungame/LayerRunWin.h"
#include "minigames/rungame/RunPictures.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/JigsawShop.h"
#include "events/tickets/jigsaw/LayerJigsaw.h"
#include "events/tickets/jigsaw/LayerJigsawConvert.h"
#include "core/KeyValue.h"
#include "events/tickets/shell/LayerShell.h"
#include "names/KeyNames.h"
#include "events/tickets/shell/ShellEvent.h"
#include "events/tickets/wishwheel/LayerWishWheel.h"
#include "events/tickets/wishwheel/LayerWishWheelKeepSpining.h"
#include "events/tickets/wishwheel/WishWheel.h"
#include "events/tickets/wishwheel/WishWheelViews.h"
#include "merge/LayerMergeBuild.h"
#include "merge/LayerMergeBuildReward.h"
#include "merge/LayerMergeOverView.h"
#include "merge/LayerMergeSet.h"
#include "merge/LayerMergeOrder.h"
#include "merge/LayerMergeStorage.h"
#include "merge/ItemMergeChestTips.h"
#include "merge/ItemTips.h"
#include "merge/LayerMergeHelp.h"
#include "merge/LayerMergeInfomation.h"
#include "merge/MergeBoardModel.h"
#include "merge/LayerMergeStore.h"
#include "merge/LayerMergeStoreComplete.h"
#include "merge/MergeCollection.h"
#include "merge/MergeSeason.h"
#include "merge/MergeStorage.h"
#include "merge/SceneMerge.h"
#include "merge/StoredText.h"
#include "core/LevelProgress.h"
#include "events/dreamjackpot/dreamdash/DreamDashViews.h"
#include "events/dreamjackpot/dreamdash/GameDreamDash.h"
#include "events/dreamjackpot/dreamdash/GameDreamDashLevel.h"
#include "events/dreamjackpot/dreamdash/LayerDreamDashShop.h"
#include "events/progress/farm/LayerFarmPass.h"
#include "events/progress/farm/LayerFarmPassPopups.h"
#include "events/progress/monthly/LayerMonthlyQuest.h"
#include "events/progress/race/CarRace.h"
#include "events/progress/race/LayerCarRace.h"
#include "events/progress/tournament/LayerTournament.h"
#include "events/progress/tournament/Tournament.h"
#include "core/KeyValue.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "names/KeyNames.h"
#include "home/villa/GameVillaView.h"
#include "events/board/asiajourney/LayerAsiaJourneyTickets.h"
#include "events/board/monopoly/LayerMonopolyTickets.h"
#include "events/dreamjackpot/jackpot/LayerJackpotTickets.h"
#include "events/tickets/jigsaw/JigsawViews.h"
#include "events/tickets/shell/ShellViews.h"
#include "merge/MergeTickets.h"
#include "minigames/events/MiniGameTickets.h"
#include "store/express/LayerTreasureExpressTickets.h"
#include "support/GameNamespaces.h"
#include "support/TranslatedScreens.h"

// Every screen and popup of the game, each with the fixture that builds it in the current
// language: the screen check builds them all in every translated language. A new screen
// registers here (docs/building-a-screen.md).
struct RegisteredScreen {
    // Where a name has a comma, the words before it are the feature and those after it the state
    // or popup shown, as in "shell, leave". The sales go by number, from "sale 0" on.
    std::string name;
    // Builds the screen, setting up the state it shows first; the check adds it to the scene.
    std::function<engine::Node*()> make;
    // Frames to run before the check, so the opening frames have played.
    int openFrames = 40;
};

// The recipes outlive this call, so they capture the local helpers by value; a capture by
// reference would dangle as soon as the list is returned. To add a screen, put an entry in the
// group of its feature, with its setup inside the recipe and not in this function's body, where it
// would run once while the list is built, ahead of all the recipes.
inline std::vector<RegisteredScreen> registeredScreens() {
    // Turns a pointer to any screen class into the base pointer that recipes return. A null from a
    // failed create stays null through the cast.
    auto node = [](auto* screen) { return static_cast<engine::Node*>(screen); };
    // Makes a layer the way the home scene does, through the hook stored for its number. The table
    // is read when the recipe runs, so the features must have installed their hooks by then,
    // though not yet when the list is built. An empty hook gives null instead of a call on an
    // empty function.
    auto layer = [](int value) {
        const auto& make = homeHooks().layers[value];
        return make ? make() : nullptr;
    };
    // The climb on a floor with its finds, and one of its dialogs open.
    const tickets::ShellEvent::Counts kSeveralFinds = {2, 1, 1, 0, 3, 0, 1, 0, 2, 0, 1, 0, 1};
    // Stores the end time, floor and finds before the screen is created, since create takes no
    // argument to pass them in. The dialog is a pointer to a member function, or null for the bare
    // screen, and it opens only on a screen that was really created. For example, floor 8 with
    // showGiveUpDialog stores 8 and the finds, creates the layer and then calls that dialog on it.
    auto shellAt = [](int floor, const tickets::ShellEvent::Counts& found, void (tickets::LayerShell::*dialog)()) {
        tickets::ShellEvent::setEndTime(getNowSecs() + 5000);
        setIntValue(keys::shell_floor, floor);
        tickets::ShellEvent::saveRewards(found);
        auto* screen = tickets::LayerShell::create();
        if (screen != nullptr && dialog != nullptr) (screen->*dialog)();
        return screen;
    };
    std::vector<RegisteredScreen> out;
    // These entries give no frame count, so each keeps the default of 40.
    for (const TranslatedScreen& s : translatedScreens()) out.push_back({s.name, s.make});
    // Each recipe holds its own copy of the type, so "sale 3" still asks for kLayerSalesOffer0 + 3
    // after the loop has ended. This needs the layer numbers of the sales to follow one another
    // without a gap, in the order of their types.
    for (int type = 0; type < kSalesTypeCount; ++type)
        out.push_back({"sale " + std::to_string(type), [=] { return layer(kLayerSalesOffer0 + type); }});
    // An entry is a name, a recipe and, where 40 frames are not what the screen needs, its own
    // frame count as the last value.
    const std::vector<RegisteredScreen> more = {
        {"wonder deals",
         [=] {
             // 90000 seconds is 25 hours, so the offer is still running while the screen is built
             // and checked. The end time is relative to the current time; a fixed date would run
             // out one day.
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
             // The reset comes first, so whatever it does to the end time, the value written after
             // it stands.
             MagicalSale::reset();
             MagicalSale::setEndTime(getNowSecs() + 100000);
             return layer(kLayerMagicalSale);
         }},
        {"treasure wheel",
         [=] {
             // As with the magical sale, the end time is written after the reset. 86400 seconds is
             // exactly one day from now.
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
             // The flag belongs to the shared video bridge and stays true after this recipe. A
             // later screen that looks different without a video has to set it for itself, as the
             // run game's result does.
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
             // The reset has to come before the kept bonus and the end time, so that neither value
             // is lost to it.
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
             // The roll follows the reset, so the reward layer is created on a roll made from a
             // fresh event and not on one kept from an earlier screen.
             tickets::Jigsaw::reset();
             tickets::Jigsaw::roll();
             return node(tickets::LayerJigsawReward::create());
         }},
        {"jigsaw, shop", [=] { return node(tickets::LayerJigsawShop::create()); }},
        {"jigsaw, bought", [=] { return node(tickets::LayerJigsawComplete::create(tickets::jigsawPacks()[2])); }},
        {"jigsaw, help", [=] { return node(tickets::LayerJigsawHelp::create()); }, 120},
        {"jigsaw, convert", [=] { return node(tickets::LayerJigsawConvert::create()); }},
        {"wish wheel, bought", [=] { return node(tickets::LayerWishWheelComplete::create(tickets::WishWheel::packAmounts(90))); }},
        {"wish wheel, keep spinning", [=] { return node(tickets::LayerWishWheelKeepSpining::create()); }},
        {"shell",
         [=] {
             // The reset has to run before shellAt, which then writes the end time, floor -1 and
             // default finds over whatever the reset left. After it, the later values would be at
             // the mercy of the reset.
             tickets::ShellEvent::reset();
             return node(shellAt(-1, {}, nullptr));
         },
         60},
        {"shell, climbing", [=] { return node(shellAt(12, kSeveralFinds, nullptr)); }, 90},
        {"shell, top", [=] { return node(shellAt(29, {0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, nullptr)); }, 90},
        {"shell, leave", [=] { return node(shellAt(3, {}, &tickets::LayerShell::showQuitDialog)); }},
        {"shell, give up", [=] { return node(shellAt(8, kSeveralFinds, &tickets::LayerShell::showGiveUpDialog)); }},
        {"shell, collect", [=] { return node(shellAt(29, kSeveralFinds, &tickets::LayerShell::showCollectDialog)); }},
        {"double reward, paid", [=] { return node(LayerWatchVideoX2Complete::create()); }},
        {"level coins boost", [=] { return node(LayerLevelCoin100Per::create()); }},
        {"chest reward",
         [=] {
             // Creation takes no rewards; they are added to the finished popup one by one, here a
             // single one of 2500 coins. The entry runs 150 frames instead of 40 before it is
             // checked.
             auto* popup = LayerChestReward1::create();
             popup->addRewardItem(kItemCoins, 2500);
             return node(popup);
         },
         150},
        {"monopoly",
         [=] {
             // 300000 seconds is 3 days, 11 hours and 20 minutes.
             board::Monopoly::setEndTime(getNowSecs() + 300000);
             board::Monopoly::addCash(2000);
             return node(board::LayerMonopoly::create());
         },
         120},
        {"monopoly, build", [=] {
             // The setup differs from the plain monopoly entry only in the cash, 9000 instead of
             // 2000. No build step is called here, so that amount is all that sets the two screens
             // apart.
             board::Monopoly::setEndTime(getNowSecs() + 300000);
             board::Monopoly::addCash(9000);
             return node(board::LayerMonopoly::create());
         },
         120},
        {"monopoly, stage reward", [=] { return node(board::LayerMonopolyItems::create()); }, 60},
        {"monopoly, four boxes", [=] { return node(board::LayerMonopolyReward3Box::create()); }, 120},
        {"asia journey",
         [=] {
             // Of the asia journey entries only this one writes the event's end time. The others
             // reset the event or set up nothing about its time, so anything they show of it
             // depends on what is stored when they run. The tickets are added after the reset, on
             // top of what it leaves.
             board::AsiaJourney::setEndTime(getNowSecs() + 300000);
             board::AsiaJourney::reset();
             board::AsiaJourney::addTicket(7);
             return node(board::LayerAsiaJourney::create());
         },
         60},
        {"asia journey, no dice",
         [=] {
             board::AsiaJourney::reset();
             // A negative amount takes dice away. The entry fits its name as long as a reset
             // leaves two dice; if that starting number changes, this one has to change with it.
             board::AsiaJourney::addDice(-2);
             return node(board::LayerAsiaJourney::create());
         },
         60},
        {"asia journey, on a building",
         [=] {
             board::AsiaJourney::reset();
             // The cell is written after the reset so that it holds when the layer is created. The
             // number is tied to the board's layout: if the cells are moved or renumbered, 40 may
             // no longer be on a building.
             board::AsiaJourney::setPlayerCell(40);
             return node(board::LayerAsiaJourney::create());
         },
         60},
        {"asia journey, landmark",
         [=] {
             // The landmark needs two writes after the reset: the player on its cell, 375, and a
             // level of 64, which is short of the 100 that the journey end entry uses.
             board::AsiaJourney::reset();
             board::AsiaJourney::setPlayerCell(375);
             board::AsiaJourney::setBuildingLevel(board::AsiaJourney::kLandmark, 64);
             return node(board::LayerAsiaJourney::create());
         },
         60},
        {"asia journey, building",
         [=] {
             board::AsiaJourney::reset();
             // The same building number, 2, is used three times and must agree: for the level, for
             // the started reward time and for the static index that tells the layer which
             // building to show. The index is set before create because create takes no argument,
             // and it keeps its value after this recipe.
             board::AsiaJourney::setBuildingLevel(2, 25);
             board::AsiaJourney::startBuildingRewardTime(2);
             board::LayerAsiaJourneyBuild::buildingIndex = 2;
             return node(board::LayerAsiaJourneyBuild::create());
         },
         60},
        {"asia journey, journey end",
         [=] {
             // There is no reset here, so apart from the landmark's level and the coins the event
             // stays as it was. The 260 frames of this entry are the longest wait in the list.
             board::AsiaJourney::setBuildingLevel(board::AsiaJourney::kLandmark, 100);
             board::AsiaJourney::setEventCoins(12000);
             return node(board::LayerAsiaJourneyWin::create());
         },
         260},
        {"asia journey, restart", [=] { return node(board::LayerAsiaJourneyRestart::create()); }},
        {"asia journey, chest", [=] { return node(board::LayerAsiaJourneyChestOpen::create()); }, 60},
        {"asia journey, coins shop", [=] { return node(board::LayerAsiaJourneyShop::create(true)); }},
        {"asia journey, dice shop", [=] { return node(board::LayerAsiaJourneyShop::create(false)); }},
        {"asia journey, pack bought",
         [=] { return node(board::LayerAsiaJourneyShopComplete::create(false, board::LayerAsiaJourneyShop::packItems(45))); }},
        {"asia journey, more dice", [=] { return node(board::LayerAsiaJourneyShopCompleteDice::create()); }},
        {"asia journey, help", [=] { return node(board::LayerAsiaJourneyHelp::create()); }},
        {"asia journey, build help", [=] { return node(board::LayerAsiaJourneyBuildHelp::create()); }},
        {"asia journey, task",
         [=] {
             board::AsiaJourney::reset();
             // Progress is set to whatever target is in force, read after the reset, so the task
             // is shown as reached even if the targets are changed later.
             board::AsiaJourney::setTaskProgress(board::AsiaJourney::getTaskTarget());
             return node(board::LayerAsiaJourneyTask::create());
         }},
        {"asia journey, coins task",
         [=] {
             // The kind and target are written over those the reset leaves, so this entry shows a
             // coins task of 16000 each time and doesn't depend on which task the event would have
             // picked. Four tasks count as done before it.
             board::AsiaJourney::reset();
             board::AsiaJourney::setConfig(board::AsiaJourney::kTaskKind, board::AsiaJourney::kTaskCoins);
             board::AsiaJourney::setConfig(board::AsiaJourney::kTaskTarget, 16000);
             board::AsiaJourney::setTasksDone(4);
             return node(board::LayerAsiaJourneyTask::create());
         }},
        {"asia journey, task expired", [=] { return node(board::LayerAsiaJourneyTaskExpired::create()); }},
    };
    // The groups are joined in the order they appear here, and that is also the order of the list
    // that callers get.
    out.insert(out.end(), more.begin(), more.end());
    // The mini-game events: a path part paid, with tickets for the next stage.
    auto path = [](peaks::minigames::MiniGameEvent& e) {
        // Takes the event by reference, so it changes the shared event object that the screens
        // read and not a copy. The tickets are added after the reset and so come on top of what it
        // leaves. The end time is 25 hours ahead.
        e.setEndTime(getNowSecs() + 90000);
        e.reset();
        e.addTicket(60);
    };
    using namespace peaks::minigames;
    // The run's result, with the pointer swinging when a video is ready.
    auto runResult = [=](bool video) {
        // The video flag is written for both values, so the result without video is right even if
        // an earlier screen, such as the free coins, left the flag true. The banana count is
        // assigned through the reference its accessor returns, before the layer is created.
        path(monkeyRun());
        peaks::rungame::LayerRunUI::bananaCount() = 64;
        NodeVideoBridge::state().isReady = video;
        return node(peaks::rungame::LayerRunWin::create());
    };
    auto runLesson = [=](int type) {
        // The pictures are loaded and the lesson is chosen before the guide is created. The lesson
        // is a shared value behind an accessor, not an argument of create, so a type set
        // afterwards would come too late for the creation.
        peaks::rungame::loadRunPictures();
        peaks::rungame::LayerRunGuide::type() = type;
        return node(peaks::rungame::LayerRunGuide::create());
    };
    // The path screens and the magic pair board call the path helper first, each with its own
    // event. The restart, shop, help and quit entries set up nothing and show the event as it is
    // stored.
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
        {"run game hud",
         [=] {
             // The run's pictures are loaded here too, so that this entry also works when it is
             // the first of the run game's screens to be built. The count of 128 replaces any
             // number left by the result screens.
             peaks::rungame::loadRunPictures();
             peaks::rungame::LayerRunUI::bananaCount() = 128;
             return node(peaks::rungame::LayerRunUI::create());
         }},
        {"run game result", [=] { return runResult(true); }, 60},
        {"run game result without video", [=] { return runResult(false); }, 60},
        {"run game revive", [=] { return node(peaks::rungame::LayerRunRevive::create()); }, 70},
        {"run game pause", [=] { return node(peaks::rungame::LayerRunSetting::create()); }},
        {"run game quit", [=] { return node(peaks::rungame::LayerRunQuitLevel::create()); }, 70},
        {"run game tap lesson", [=] { return runLesson(peaks::rungame::LayerRunGuide::kTap); }},
        {"run game swipe lesson", [=] { return runLesson(peaks::rungame::LayerRunGuide::kSwipe); }},
        {"run game hold lesson", [=] { return runLesson(peaks::rungame::LayerRunGuide::kHold); }},
    };
    out.insert(out.end(), miniGames.begin(), miniGames.end());
    // The merge game in a running season, its first fill on the board.
    const std::vector<RegisteredScreen> merge = {
        {"merge season",
         [=] {
             // The level is set before the season is asked for its time. The returned time is
             // thrown away: the call is made for its effect on the season, and it has to happen
             // before the scene is created.
             peaks::setCurrentLevel(30);
             peaks::merge::MergeSeason::getLeftTime();
             return node(peaks::merge::SceneMerge::create());
         },
         60},
        {"merge season, an item for the build stage",
         [=] {
             // The stage's first target on the board pops up over the build button.
             peaks::setCurrentLevel(30);
             peaks::merge::MergeSeason::getLeftTime();
             // The model is only a tool for writing a valid board. It gets one item in cell {0,
             // 0}, its text is stored under the plate's key and the model is then dropped. The
             // stored text is the only link to the scene, so the write must come before the scene
             // is created.
             peaks::merge::MergeBoardModel plate;
             plate.setItem({0, 0}, {1, 5});
             peaks::merge::writeText(keys::merge_plate, plate.plateText());
             return node(peaks::merge::SceneMerge::create());
         },
         80},
        {"merge storage",
         [=] {
             // The item goes into the stored storage before the layer is created, so the layer has
             // something to list.
             peaks::merge::MergeStorage::addItem(4, 3);
             return node(peaks::merge::LayerMergeStorage::create());
         }},
        {"merge build stage",
         [=] {
             // The selected stage is a static member that keeps its last value, so each build
             // entry sets it, even when it is 0.
             peaks::merge::LayerMergeBuild::selectIndex = 0;
             return node(peaks::merge::LayerMergeBuild::create());
         }},
        {"merge build stage, last",
         [=] {
             // Stages are counted from zero, so index 4 is the fifth. If the number of stages
             // changes, this index has to follow for the entry to show the last one.
             peaks::merge::LayerMergeBuild::selectIndex = 4;
             return node(peaks::merge::LayerMergeBuild::create());
         }},
        {"merge build overview",
         [=] {
             // Two stages built, the third under way.
             peaks::setIntValue(keys::merge_build_index, 2);
             // The stored build index and the selected index both count from zero: with 2, the
             // stages at 0 and 1 are behind, and the one at 2 is both the current and the selected
             // stage.
             peaks::merge::LayerMergeBuild::selectIndex = 2;
             return node(peaks::merge::LayerMergeOverView::create());
         },
         80},
        {"merge build reward",
         [=] {
             // The amount reaches the layer through a static member because create takes no
             // argument, so it must be set first. With a million the popup has a seven-digit
             // number to fit in.
             peaks::merge::LayerMergeBuildReward::rewardCoins = 1000000;
             return node(peaks::merge::LayerMergeBuildReward::create());
         },
         150},
        {"merge collection",
         [=] {
             // Unlocks 3 and 5 of the same group and leaves 4 alone, so on a fresh collection the
             // screen shows unlocked and locked items side by side.
             peaks::merge::MergeCollection::setUnlocked(4, 3, true);
             peaks::merge::MergeCollection::setUnlocked(4, 5, true);
             return node(peaks::merge::LayerMergeSet::create());
         }},
        {"merge orders",
         [=] {
             peaks::merge::MergeCollection::setUnlocked(1, 7, true);
             return node(peaks::merge::LayerMergeOrder::create());
         }},
        {"merge store", [=] { return node(peaks::merge::LayerMergeStore::create()); }, 70},
        {"merge store, the day without discount",
         [=] {
             // Stores the current time as the value of this key, which sets the entry apart from
             // the plain store entry. That one stands earlier in the list and writes nothing, so
             // with a shared store it would look different if it were built after this one.
             peaks::setIntValue(keys::merge_store_disconut, peaks::getNowSecs());
             return node(peaks::merge::LayerMergeStore::create());
         },
         70},
        {"merge pack bought, small", [=] { return node(peaks::merge::LayerMergeStoreComplete::create(1)); }},
        {"merge pack bought, big", [=] { return node(peaks::merge::LayerMergeStoreComplete::create(2)); }},
    };
    out.insert(out.end(), merge.begin(), merge.end());
    // The merge game's rules, chain and tips.
    const std::vector<RegisteredScreen> mergeHelp = {
        {"merge help", [=] { return node(peaks::merge::LayerMergeHelp::create()); }, 110},
        {"merge build help", [=] { return node(peaks::merge::LayerMergeBuildHelp::create()); }, 110},
        {"merge chain info",
         [=] {
             // Both items are unlocked before the layer is created, while the item to show is
             // handed over afterwards, by setItem. If creation fails, the call is skipped and the
             // null goes back to the caller.
             peaks::merge::MergeCollection::setUnlocked(14, 1, true);
             peaks::merge::MergeCollection::setUnlocked(14, 2, true);
             auto* chain = peaks::merge::LayerMergeInfomation::create();
             if (chain != nullptr) chain->setItem(14, 2);
             return node(chain);
         }},
        {"merge season, tip",
         [=] {
             peaks::setCurrentLevel(30);
             peaks::merge::MergeSeason::getLeftTime();
             // The tip is shown by a static call that isn't told which scene to use, so the scene
             // is created first. The scene is what the recipe returns; the tip is not returned or
             // attached here.
             auto* merge = peaks::merge::SceneMerge::create();
             peaks::merge::ItemTips::showTips(446);
             return node(merge);
         },
         60},
        {"merge chest tip",
         [=] {
             // The tip is placed at (640, 360) inside an empty holder, and the holder is returned.
             // The caller can then add or move the root without touching the tip's own place. The
             // text is taken when the recipe runs, so it is in the language current at that time.
             // Without a tip the recipe returns null and makes no holder.
             auto* tip = peaks::merge::ItemMergeChestTips::create();
             if (tip == nullptr) return node(tip);
             tip->setPosition(640, 360);
             tip->showTips(peaks::getStringById(419));
             auto* holder = engine::Node::create();
             holder->addChild(tip);
             return holder;
         }},
    };
    out.insert(out.end(), mergeHelp.begin(), mergeHelp.end());
    // The dream dash on a fresh run.
    auto dash = [] {
        // The seven tickets are added after the reset, on top of what it leaves. Recipes call this
        // before they create a board or map, so that progress from an earlier dream dash screen
        // doesn't carry over.
        dreamdash::GameDreamDash::reset();
        dreamdash::GameDreamDash::addTickets(7);
    };
    // The board with one of its popups open.
    auto boardWith = [=](void (dreamdash::GameDreamDash::*popup)()) {
        // Takes the popup as a pointer to a member of the board that has no parameters, so any
        // such method can be shown with one more entry. The order is fixed: fresh state, board,
        // finished building, then the popup. Called earlier, the popup would open on a board still
        // being put together.
        dash();
        auto* board = dreamdash::GameDreamDash::create();
        // The popup opens over the whole board.
        board->finishBuilding();
        (board->*popup)();
        return node(board);
    };
    const std::vector<RegisteredScreen> dreamDash = {
        {"dream dash board", [=] { dash(); return node(dreamdash::GameDreamDash::create()); }, 120},
        {"dream dash map", [=] { dash(); return node(dreamdash::GameDreamDashLevel::create()); }, 100},
        {"dream dash, third reward", [=] { return boardWith(&dreamdash::GameDreamDash::showThirdReward); }, 80},
        {"dream dash, board complete", [=] { return boardWith(&dreamdash::GameDreamDash::showBoardComplete); }, 200},
        {"dream dash, mystery box", [=] { return boardWith(&dreamdash::GameDreamDash::showMysteryBox); }, 200},
        {"dream dash, first gift", [=] { return boardWith(&dreamdash::GameDreamDash::showFirstGift); }, 80},
        {"dream dash map, board-set bonus", [=] {
             // Completes as many boards as a set holds, one after the other, before the map
             // exists. The map is thus created with a whole set just finished, and shows the bonus
             // without a call from here.
             dash();
             for (int i = 0; i < dreamdash::kBoardLevels; ++i) dreamdash::completeBoard();
             return node(dreamdash::GameDreamDashLevel::create());
         }, 200},
        {"dream dash map, board set done", [=] {
             // Follows the same steps as boardWith, but on the map: that helper creates a
             // GameDreamDash and takes only pointers to that class's methods. Building is finished
             // first, so the message opens over the complete map.
             dash();
             auto* map = dreamdash::GameDreamDashLevel::create();
             map->finishBuilding();
             map->showBoardSetDone();
             return node(map);
         }, 80},
        {"dream dash shop", [=] { return node(dreamdash::LayerDreamDashShop::create()); }, 60},
        {"dream dash shop complete", [=] { return node(dreamdash::LayerDreamDashShopComplete::create(2)); }, 60},
        {"dream dash help", [=] { return node(dreamdash::LayerDreamDashHelp::create()); }, 110},
    };
    out.insert(out.end(), dreamDash.begin(), dreamDash.end());
    // The passes, quests and competitions, each part way through.
    using namespace peaks::progress;
    // Writes the current month and year beside the number of won levels, so the stored progress
    // belongs to the month in which the check runs. With a fixed month the entry would show a
    // quest of the past as soon as the month changed.
    auto monthly = [](int wonLevels) {
        setIntValue(keys::monthly_guide, 2);
        setIntValue(keys::monthly_index, getMonth());
        setIntValue(keys::monthly_year, getYear());
        setIntValue(keys::monthly_finished_level, wonLevels);
    };
    // The list needs a count for each car, at least kCars of them, because the index isn't
    // checked. Each count is stored twice, as the real one and as the one last shown: with {6, 4,
    // 9, 2, 0} the third car gets 9 at index 2 and at kShown + 2. As the two are equal, no car has
    // a difference to catch up on. The writes follow the reset, so they aren't lost to it.
    auto race = [](std::vector<int> counts) {
        CarRace::setEndTime(getNowSecs() + 40000);
        CarRace::reset();
        CarRace::setShowedStart();
        for (int car = 0; car < CarRace::kCars; ++car) {
            CarRace::set(car, counts[static_cast<size_t>(car)]);
            CarRace::set(CarRace::kShown + car, counts[static_cast<size_t>(car)]);
        }
    };
    // The entries that write nothing, such as the farm pass, show the stored state as they find
    // it.
    const std::vector<RegisteredScreen> passes = {
        {"farm pass", [=] { return node(LayerFarmPass::create()); }, 60},
        {"farm pass, offer", [=] { return node(LayerFarmPassBuy::create()); }},
        {"farm pass, claim", [=] { return node(LayerClaimFarmPass::create()); }},
        {"farm pass, bought", [=] { return node(LayerFarmPassComplete::create()); }},
        {"monthly quest", [=] { monthly(125); return node(LayerMonthlyQuest::create()); }, 60},
        {"monthly quest, vip offer", [=] { monthly(100); return node(LayerMonthlyQuestVip::create()); }},
        {"monthly quest, vip bought", [=] { return node(LayerMonthlyQuestVipBought::create()); }},
        {"tournament",
         [=] {
             // The player's 12 stars are written after the reset so that they are still there when
             // the layer is created.
             Tournament::reset();
             setIntValue(keys::tournament_user_star, 12);
             return node(LayerTournament::create());
         },
         60},
        {"tournament, start", [=] { Tournament::reset(); return node(LayerTournamentStart::create()); }},
        {"car race", [=] { race({6, 4, 9, 2, 0}); return node(LayerCarRace::create()); }, 60},
        {"car race, start", [=] { race({0, 0, 0, 0, 0}); return node(LayerCarRaceStart::create()); }},
    };
    out.insert(out.end(), passes.begin(), passes.end());
    // The jackpot is a scene of its own, checked whole; its layer is the scene's one child.
    auto jackpot = [](int prizeBin) -> engine::Node* {
        using peaks::jackpot::GameJackpot;
        // Both values are stored before the scene is created. The prize is then shown on the game
        // layer, which is found by its type among the scene's children. A prizeBin below zero
        // means no prize: -1 returns the plain board, while 2 opens the result for bin 2. A scene
        // that couldn't be created is returned as null.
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
    // The villa's room selector: two rooms done, the third part furnished, two locked.
    const std::vector<RegisteredScreen> villa = {
        {"villa rooms",
         [=] {
             // Rooms count from zero. The first loop unlocks rooms 0, 1 and 2, the second marks 0
             // and 1 as complete, and room 2 gets a furniture index of 10, so it is open but
             // unfinished. Rooms from 3 on are not written and stay locked only if nothing
             // unlocked them before.
             setIntValue(keys::maxPetIndex, 2);
             for (int room = 0; room < 3; ++room) setBoolValue(keys::unlock_pet_(room), true);
             for (int room = 0; room < 2; ++room) setBoolValue(keys::complete_pet_(room), true);
             setIntValue(keys::furnitureIndex_(2), 10);
             return node(GameVillaView::create());
         },
         60},
    };
    out.insert(out.end(), villa.begin(), villa.end());
    // Every event's panel on the won layer, in two columns at the layer's panel places.
    out.push_back({"won panels", [] {
                       // Holds functions and not finished panels, so that each run of the recipe
                       // creates new ones. The order decides the places: the first six go into the
                       // right column from the top down, the remaining five into the left.
                       const std::vector<std::function<engine::Node*()>> panels = {
                           [] { return board::LayerAsiaJourneyTickets::create(); },
                           [] { return board::LayerMonopolyTickets::create(); },
                           [] { return tickets::LayerJigsawTickets::create(); },
                           [] { return tickets::LayerWishWheelTickets::create(); },
                           [] { return tickets::LayerShellTickets::create(); },
                           [] { return dreamdash::LayerDreamDashTickets::create(); },
                           [] { return store::LayerTreasureExpressTickets::create(); },
                           [] { return minigames::LayerMonkeyRunTickets::create(); },
                           [] { return minigames::LayerMagicPairTickets::create(); },
                           [] { return merge::LayerMergeTickets::create(); },
                           [] { return jackpot::LayerJackpotTickets::create(); },
                       };
                       // Place of a panel by its index: index 7 has row 7 % 6 = 1 and side 7 / 6 =
                       // 1, which gives x = 652 - 340 = 312 and y = 655 - 110 = 545. The lowest
                       // row, 5, is at y = 105. Two columns have room for twelve panels; a
                       // thirteenth would get side 2 and x = -28, so more panels need other
                       // numbers here.
                       constexpr float kRightColumn = 652, kColumnGap = 340, kTopY = 655, kRow = 110;
                       constexpr int kRows = 6;
                       auto* column = engine::Node::create();
                       for (size_t i = 0; i < panels.size(); ++i) {
                           engine::Node* panel = panels[i]();
                           // One panel that can't be created makes the whole entry null, so it
                           // can't go unnoticed as a gap in the columns. The cast gives this
                           // return the same type as the one at the end, which a lambda without a
                           // stated return type requires.
                           if (panel == nullptr) return static_cast<engine::Node*>(nullptr);
                           const int row = static_cast<int>(i) % kRows, side = static_cast<int>(i) / kRows;
                           panel->setPosition(kRightColumn - kColumnGap * static_cast<float>(side), kTopY - kRow * static_cast<float>(row));
                           column->addChild(panel);
                       }
                       return column;
                   }});
    return out;
}
