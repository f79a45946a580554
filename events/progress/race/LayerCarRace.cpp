/*
 * Draws the race and animates what changed since the player last looked. init() binds the lanes
 * and plays the missed minutes, then the first onEnter() calls moveCars(), which drives each car
 * from its shown position to its count. arrive() stores the new position, and that store is what
 * makes the player's reward payable. A second popup introduces a race and, when the current one is
 * decided, resets it. The two popups open each other, so both fetch their parent before closing.
 */
#include "events/progress/race/LayerCarRace.h"

#include <algorithm>
#include <string>

#include "core/HomeHooks.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/layout/CSLoader.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "eventkit/LayerRewardItems.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"
#include "events/progress/PassesSheet.h"
#include "events/progress/ScreenClock.h"
#include "events/progress/race/CarRace.h"
#include "events/progress/tournament/Tournament.h"
#include "store/OfferTexts.h"

namespace peaks::progress {

namespace {
constexpr int kOpenTo = 20;
constexpr int kTitleRow = 25, kStartStatusRow = 26, kStartPlayRow = 27, kPlayRow = 28, kStatusRow = 29,
              kPlayerRow = 30, kStartDecidedRow = 31, kWonRow = 37, kOverRow = 38, kTipRows = 39;
// showRewarded() rests on this frame and playArrival() plays up to it, so both end in the same
// picture.
constexpr int kArrivalLastFrame = 224;
constexpr int kRewardZ = 3;
constexpr float kTipGrow = 0.3f, kTipStay = 2.0f;
constexpr PoolSlot kRankTimelines[] = {pool::race_screens_icon_d_csb, pool::race_screens_icon_e_csb,
                                       pool::race_screens_icon_f_csb};
constexpr PoolSlot kRankNodes[] = {pool::node_3074x, pool::node_3075x, pool::node_3076x};

const char* placePicture(int place) {
    static const char* const kPictures[] = {"dbms/decay/odr/tell_method.png", "dbms/decay/odr/tell_overloaded.png",
                                            "dbms/decay/odr/tell_register.png"};
    return kPictures[std::clamp(place, 0, 2)];
}

void setTableText(engine::ui::Text* label, int row, int lines = 0) {
    store::setTableText(label, store::kSalesTextTable, row, lines);
}

void closeSound() { playEffect(sfx::browser_accessiblequickly_bol_cough); }
}  // namespace

// The box joins the layer as a child, but the nodes it controls stay under the row's placeholder.
// Showing or hiding the reward is therefore done on the placeholder, not on this node.
void NodeCarRaceReward::bindIconNode(engine::Node* placeholder, engine::Node* parent) {
    placeholder_ = placeholder;
    parent->addChild(this, 0, "NodeCarRaceReward");
    box_ = dynamic_cast<engine::ui::ImageView*>(poolChild(poolChild(placeholder, pool::scroll_view), pool::last_day_badge));
    medal_ = dynamic_cast<engine::ui::ImageView*>(poolChild(box_, pool::node_3043x));
    for (int k = 0; k < 3; ++k) {
        ranks_[k] = poolChild(box_, kRankNodes[k]);
        if (ranks_[k] == nullptr) continue;
        if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(kRankTimelines[k]))) {
            ranks_[k]->runAction(timeline);
            // Held on the first frame until showRewarded() or playArrival() picks a place.
            timeline->gotoFrameAndPause(0);
            rankTimelines_[k] = timeline;
        }
    }
}

// Shows the finished state without the animation, for a car whose arrival the player has already
// seen.
void NodeCarRaceReward::showRewarded(int place) {
    place_ = std::clamp(place, 0, 2);
    if (rankTimelines_[place_]) rankTimelines_[place_]->gotoFrameAndPause(kArrivalLastFrame);
    for (int k = 0; k < 3; ++k)
        if (ranks_[k]) ranks_[k]->setVisible(k == place_);
    if (medal_) medal_->loadTexture(placePicture(place_), engine::ui::TextureResType::PLIST);
}

void NodeCarRaceReward::playArrival(int place) {
    // Selects the place, its visible rank node and the medal picture; the timeline is then rewound
    // from the last frame and played once.
    showRewarded(place);
    if (rankTimelines_[place_]) rankTimelines_[place_]->gotoFrameAndPlay(0, kArrivalLastFrame, false);
}

void LayerCarRace::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    ui::addLayoutTexts(texts, pool::layer_car_race_csb, {});
    // These are the rows that init() and refreshView() put on the screen. A new status row has to
    // be added here as well to be warmed with the rest.
    for (int row : {kTitleRow, kPlayRow, kStatusRow, kPlayerRow, kWonRow, kOverRow})
        texts.push_back({pool::layer_car_race_csb, {}, LangTables::getString(store::kSalesTextTable, row)});
}

bool LayerCarRace::init() {
    if (!ui::PopupScreen::init()) return false;
    loadPassesSheet();
    if (!openPopup(pool::layer_car_race_csb, kOpenTo)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    setTableText(child<engine::ui::Text>(panel, {pool::title_text}), kTitleRow);
    play_ = onButton(panel, {pool::node_167x}, [this] {
        // A refused close ends the handler here, so a repeated touch does not open the level popup
        // twice.
        if (!close([] { postNotice(notice::check_show_layer); })) return;
        closeSound();
        showLayer(kLayerPlayLevel);
    });
    setTableText(textChild(play_), kPlayRow);
    close_ = onButton(panel, {pool::close_button}, [this] {
        // Read before close(), because the start popup is added to this parent afterwards.
        engine::Node* parent = getParent();
        if (!close([] { postNotice(notice::check_show_layer); })) return;
        closeSound();
        // While the race is still open, closing is all that happens. Once it is decided, a reward
        // still due is paid first, because the start popup resets the race and with it the record
        // the reward depends on.
        if (CarRace::canAddLevel() || parent == nullptr) return;
        rewardIfDue();
        if (auto* start = LayerCarRaceStart::create())
            parent->addChild(start, 0, getPoolString(pool::car_race_start_layer));
    });
    status_ = child<engine::ui::Text>(panel, {pool::status});
    const auto& names = Tournament::names();
    for (int c = 0; c < CarRace::kCars; ++c) {
        Lane& lane = lanes_[c];
        engine::Node* row = panel->getChildByName(getPoolString(pool::row_) + std::to_string(c));
        auto* picture = dynamic_cast<engine::ui::ImageView*>(poolChild(row, pool::row_picture));
        if (c == 0 && picture) picture->loadTexture("dbms/decay/odr/tell_cleanup.png", engine::ui::TextureResType::PLIST);
        lane.name = dynamic_cast<engine::ui::Text*>(poolChild(picture, pool::node_2481x));
        if (c == 0) setTableText(lane.name, kPlayerRow);
        else setLabelText(lane.name, names[c]);
        lane.mark = dynamic_cast<engine::ui::ImageView*>(poolChild(row, pool::node_3043x));
        lane.markButton = dynamic_cast<engine::ui::Widget*>(poolChild(lane.mark, pool::node_3044x));
        bindButton(lane.markButton, [this, c] { showTip(c); });
        lane.car = poolChild(row, pool::node_3045x);
        if (auto* body = dynamic_cast<engine::Sprite*>(lane.car ? lane.car->getChildByName("body") : nullptr))
            body->setSpriteFrame("searching/passes/car_" + std::to_string(c) + ".png");
        lane.count = textChild(poolChild(lane.car, pool::last_day_badge));
        if (lane.car != nullptr) {
            if (auto* timeline = engine::CSLoader::createTimeline(getPoolString(pool::race_screens_icon_csb))) {
                lane.car->runAction(timeline);
                timeline->gotoFrameAndPlay(0, 50, true);
                lane.carTimeline = timeline;
            }
        }
        lane.reward = poolChild(row, pool::quest_reward_holder);
        if (lane.reward != nullptr) {
            lane.rewardBox = NodeCarRaceReward::create();
            // The box is bound before the placeholder is hidden; refreshView() or arrive() reveals
            // it once the car is at the finish.
            lane.rewardBox->bindIconNode(lane.reward, this);
            if (c == 0 && lane.rewardBox->box())
                lane.rewardBox->box()->loadTexture("dbms/decay/odr/tell_alive.png", engine::ui::TextureResType::PLIST);
            lane.reward->setVisible(false);
        }
    }
    for (int j = 0; j < 3; ++j) {
        tips_[j] = panel->getChildByName(getPoolString(pool::tip) + std::to_string(j));
        if (tips_[j] == nullptr) continue;
        tips_[j]->setVisible(false);
        // The tips run against the places: tips_[0] gets row 41 for third place and tips_[2] gets
        // row 39 for first. showTip() uses the same reversal.
        setTableText(dynamic_cast<engine::ui::Text*>(poolChild(tips_[j], pool::description_text)), kTipRows + 2 - j);
    }
    clock_ = addScreenClock(this, child(panel, {pool::timer_spot}), CarRace::getLeftTime);
    // The minutes missed since the last look are played before anything is drawn.
    CarRace::updateRacers();
    return true;
}

void LayerCarRace::onEnter() {
    // The layer can enter the scene more than once; the cars are sent off on the first entry
    // alone.
    const bool first = !entered_;
    entered_ = true;
    ui::PopupScreen::onEnter();
    if (first) moveCars();
}

void LayerCarRace::refreshView() {
    // All marks are hidden first, because a car that held a paid place at the last refresh may
    // have lost it.
    for (Lane& lane : lanes_)
        if (lane.mark) lane.mark->setVisible(false);
    const auto ranks = CarRace::getRanks();
    for (int j = 0; j < CarRace::kPaidPlaces; ++j) {
        Lane& lane = lanes_[ranks[j]];
        if (lane.mark) {
            lane.mark->setVisible(true);
            lane.mark->loadTexture(placePicture(j), engine::ui::TextureResType::PLIST);
            // The tag carries the place to showTip(), which reads it when the mark is touched.
            lane.mark->setTag(j);
        }
        // A car already shown at the finish is replaced by its reward box. One that has arrived
        // but has not been shown yet keeps its car, so that moveCars() can still drive it in.
        if (CarRace::shown(ranks[j]) >= CarRace::kFinish && lane.rewardBox) {
            lane.rewardBox->showRewarded(j);
            lane.reward->setVisible(true);
            if (lane.car) lane.car->setVisible(false);
        }
    }
    bool anyCount = false;
    for (int c = 0; c < CarRace::kCars; ++c) {
        Lane& lane = lanes_[c];
        anyCount = anyCount || CarRace::count(c) > 0;
        // Counts run past 15 to record the arrival order, so the label is capped.
        if (lane.count) setLabelText(lane.count, std::to_string(std::min(CarRace::count(c), CarRace::kFinish)));
        const int shown = CarRace::shown(c);
        // Placed by the shown position, not the count: a car with count 9 and shown position 5
        // waits at step 5 until moveCars() takes it on.
        if (lane.car) lane.car->setPositionX(static_cast<float>(CarRace::getCarPosX(std::min(shown, CarRace::kFinish))));
        // The reward box has a medal of its own, so the mark set above is taken away again.
        if (shown >= CarRace::kFinish && lane.mark) lane.mark->setVisible(false);
    }
    // The count badges appear together, as soon as one car has moved.
    for (Lane& lane : lanes_)
        if (lane.count && lane.count->getParent()) lane.count->getParent()->setVisible(anyCount);
    if (play_ && (!CarRace::canAddLevel() || CarRace::shown(0) >= CarRace::kFinish)) play_->setVisible(false);
    const int row = CarRace::canAddLevel() ? kStatusRow : CarRace::getPlayerRank() < CarRace::kPaidPlaces ? kWonRow : kOverRow;
    setTableText(status_, row);
}

float LayerCarRace::moveCars() {
    float longest = 0;
    for (int c = 0; c < CarRace::kCars; ++c) {
        const int shown = CarRace::shown(c);
        // The player's count stays uncapped here. With count 16 and shown position 12 the car
        // stops at step 15, the drive takes four steps' time, and 16 is stored as shown. Racers
        // are capped at 15 in all three.
        const int gained = c == 0 ? CarRace::count(c) : std::min(CarRace::count(c), CarRace::kFinish);
        const int to = std::min(gained, CarRace::kFinish);
        Lane& lane = lanes_[c];
        // Skips cars with nothing new to show, including a finished one whose count has since
        // grown past 15.
        if (to <= shown || lane.car == nullptr) continue;
        const float seconds = static_cast<float>(gained - shown) * kCarSeconds;
        longest = std::max(longest, seconds);
        lane.car->runAction(engine::Sequence::create(
            engine::MoveTo::create(seconds, engine::Vec2(static_cast<float>(CarRace::getCarPosX(to)), kCarY)),
            engine::CallFunc::create([this, c, gained] { arrive(c, gained); })));
    }
    if (longest > 0) {
        setButtonsEnabled(false);
        playEffect(sfx::browser_accessiblequickly_fil_robot);
        // With a reward due the buttons stay off for one more second, until the callback below
        // opens the reward popup.
        ui::afterDelay(this, longest, [this] {
            if (!CarRace::canRewardUser()) setButtonsEnabled(true);
        });
    }
    // Runs a second after the longest drive, when the arrivals have been stored, so refreshView()
    // and the reward check see the new positions. With no car to move it runs after one second.
    ui::afterDelay(this, longest + 1, [this] {
        refreshView();
        if (CarRace::canRewardUser()) setButtonsEnabled(true);
        rewardIfDue();
    });
    return longest;
}

void LayerCarRace::arrive(int car, int count) {
    // Stored before anything else, because canRewardUser() tests the player's shown position.
    CarRace::setShown(car, count);
    if (count < CarRace::kFinish) return;
    Lane& lane = lanes_[car];
    if (lane.reward) lane.reward->setVisible(true);
    // The place comes from the counts, which hold the arrival order even when several cars finish
    // in the same animation.
    if (lane.rewardBox) lane.rewardBox->playArrival(CarRace::placeOf(car));
}

void LayerCarRace::rewardIfDue() {
    if (getParent() == nullptr || !CarRace::canRewardUser()) return;
    // The popup is created before takeReward(), which books the reward as paid. In the other order
    // a failed create would lose it.
    auto* popup = eventkit::LayerRewardItems::create();
    if (popup == nullptr) return;
    // A first place adds eight items, a third place three. A later call stops at the check above,
    // so both the close button and moveCars() can ask for the reward.
    for (const Item& item : CarRace::takeReward()) popup->addRewardItem(item.kind, item.count);
    getParent()->addChild(popup, kRewardZ);
    popup->show();
}

void LayerCarRace::showTip(int car) {
    Lane& lane = lanes_[car];
    if (lane.mark == nullptr || !lane.mark->isVisible()) return;
    const int place = std::clamp(lane.mark->getTag(), 0, 2);
    engine::Node* tip = tips_[2 - place];
    if (tip == nullptr || tip->getParent() == nullptr) return;
    // Beside the tapped row.
    const engine::Vec2 at = tip->getParent()->convertToNodeSpace(lane.mark->getParent()->convertToWorldSpace(lane.mark->getPosition()));
    tip->setPositionY(at.y);
    // A tip still growing or shrinking is stopped and starts again from scale 0. It ends at scale
    // 0 too, so it disappears without being hidden.
    tip->stopAllActions();
    tip->setVisible(true);
    tip->setScale(0);
    tip->runAction(engine::Sequence::create(engine::EaseSineOut::create(engine::ScaleTo::create(kTipGrow, 1)),
                                            engine::DelayTime::create(kTipStay),
                                            engine::EaseSineIn::create(engine::ScaleTo::create(kTipGrow, 0))));
}

void LayerCarRace::setButtonsEnabled(bool on) {
    if (play_) play_->setEnabled(on);
    if (close_) close_->setEnabled(on);
}

bool LayerCarRaceStart::init() {
    if (!ui::PopupScreen::init()) return false;
    loadPassesSheet();
    if (!openPopup(pool::layer_car_race_start_csb, kOpenTo)) return false;
    playEffect(sfx::browser_accessiblequickly_fil_personal);
    engine::Node* panel = child({pool::panel_frame, pool::panel});
    setTableText(child<engine::ui::Text>(panel, {pool::title_text}), kTitleRow);
    setTableText(textChild(onButton(panel, {pool::node_3060x}, [this] { leave(true); })), kStartPlayRow);
    onButton(panel, {pool::close_button}, [this] { leave(false); });
    // Tells a race still open from one already decided; leave() makes the same test to choose
    // whether to reset.
    setTableText(child<engine::ui::Text>(panel, {pool::status}), CarRace::canAddLevel() ? kStartStatusRow : kStartDecidedRow, 2);
    clock_ = addScreenClock(this, child(panel, {pool::timer_spot}), CarRace::getLeftTime);
    return true;
}

void LayerCarRaceStart::leave(bool play) {
    engine::Node* parent = getParent();
    // Touches during the closing animation are dropped before they can reset the race or open a
    // second screen.
    if (isClosing()) return;
    // A decided race gives way to the next one, whichever button was touched.
    if (!CarRace::canAddLevel()) CarRace::reset();
    if (!play) {
        if (close()) closeSound();
        return;
    }
    if (!close()) return;
    closeSound();
    if (parent == nullptr) return;
    if (auto* race = LayerCarRace::create()) parent->addChild(race, 0, getPoolString(pool::car_race_layer));
}

}  // namespace peaks::progress
