// The jackpot's ball-drop scene: set-up, the drop, the buttons and the per-frame rules.
#include <string>

#include "core/CoinStore.h"
#include "core/GameClock.h"
#include "core/ItemCoinsCount.h"
#include "core/KeyValue.h"
#include "core/LabelText.h"
#include "core/Language.h"
#include "core/NodeVideoBridge.h"
#include "core/Notices.h"
#include "core/PoolNodes.h"
#include "core/PurchasePoll.h"
#include "core/Random.h"
#include "core/SceneRouter.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/Utils.h"
#include "core/ui/Delay.h"
#include "core/ui/TextWarmUp.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/actions/ActionProgress.h"
#include "engine/base/NotificationCenter.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/model/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Text.h"
#include "events/dreamjackpot/jackpot/GameJackpot.h"
#include "events/dreamjackpot/jackpot/JackpotBoard.h"
#include "events/dreamjackpot/jackpot/JackpotLayout.h"
#include "events/dreamjackpot/jackpot/JackpotPictures.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::jackpot {

namespace {

constexpr int kOpenTo = 130;
constexpr int kGuests = 30;
// The time between the touch and the payment; releaseBall therefore has to check the balance
// again.
constexpr float kReleaseDelay = 0.3f;
constexpr float kZoomSeconds = 1.5f;
// An offset from the camera's starting position, not a place in the scene.
constexpr engine::Vec3 kZoom{0, -100, -200};
// Ids of the translated texts that refreshTexts and drawGuest put on the labels.
constexpr int kTitleId = 327, kRulesTitleId = 328, kRulesId = 329, kDropId = 320, kPriceId = 321, kFreeId = 322,
              kBinNameId = 319, kBonusId = 326, kVideoTextId = 330, kVideoId = 331, kGuestId = 332, kResultId = 323,
              kWonId = 324, kBonusEveryId = 325;
constexpr int kBonusGrey = 150;
// The icon number payBin returns for the coin bins; it counts from 1, so its node is
// prizeIcons_[2].
constexpr int kCoinsIcon = 3;
constexpr float kMirrorX = 1280;
constexpr float kBoxDelay = 2;
const char* const kTitleSkeleton = "the_second/the_comparison/jackpot.skel";
const char* const kBoxSkeleton = "the_second/the_lady/jackpot_box.skel";
const char* const kVideoSkeleton = "the_second/the_if/ADvideo.skel";
const char* const kAnimation = "animation";
constexpr engine::Vec2 kVideoBadge{120, 40};
constexpr float kCupLabelY = 16;

// A skeleton of its ".skel" and ".atlas" pair, centred on the holder; nullptr without a holder.
engine::SkeletonAnimation* skeletonOn(engine::Node* holder, const std::string& skel, float scale, const engine::Vec2& at = {}) {
    if (holder == nullptr) return nullptr;
    // Takes the five characters of ".skel" off the end: "jackpot.skel" becomes "jackpot.atlas". A
    // path with another ending would be cut wrongly.
    const std::string atlas = skel.substr(0, skel.size() - 5) + ".atlas";
    engine::SkeletonAnimation* s = engine::SkeletonAnimation::createWithFile(skel, atlas);
    if (s == nullptr) return nullptr;
    s->setScale(scale);
    s->setPosition(at);
    holder->addChild(s);
    return s;
}

engine::ui::Text* text(engine::Node* from, std::initializer_list<PoolSlot> path) {
    return ui::Screen::child<engine::ui::Text>(from, path);
}

}  // namespace

engine::Scene* GameJackpot::createScene() {
    auto* scene = engine::PhysicsScene::create();
    if (scene == nullptr) return nullptr;
    scene->getPhysicsWorld()->setGravity({0, -500});
    // The layer gets the scene before it is added to it, because init needs its physics world and
    // camera at once.
    GameJackpot* layer = create(scene);
    if (layer == nullptr) return nullptr;
    scene->addChild(layer);
    return scene;
}

bool GameJackpot::openScene() {
    return SceneRouter::get().goToScene(createScene());
}

GameJackpot* GameJackpot::create(engine::PhysicsScene* scene) { return engine::createWithInit<GameJackpot>(scene); }

// The notice handlers set in init capture this, so they must not outlive the layer.
GameJackpot::~GameJackpot() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

// Sets up in a fixed order: the refund, the layout and its nodes, the board and its callbacks,
// then the drawing of the counters. False at any required step makes the creation fail; the
// decorations may be missing without harm.
bool GameJackpot::init(engine::PhysicsScene* scene) {
    if (scene == nullptr || !ui::Screen::init()) return false;
    setShowTime();
    // A drop paid in an earlier visit that never reached a bin is owed back.
    refundUnfinishedDrop();
    world_ = scene->getPhysicsWorld();
    camera_ = engine::Camera::getDefaultCamera(scene);
    // Start, from and to all begin at the same place, and moveCamera later returns to
    // cameraStart_. With cameraSeconds_ at 0 no move is running.
    if (camera_ != nullptr) cameraStart_ = cameraFrom_ = cameraTo_ = camera_->getPosition3D();

    loadJackpotPictures();
    if (!loadLayout(pool::jackpot_scene_csb)) return false;
    if (timeline() != nullptr) timeline()->gotoFrameAndPlay(0, kOpenTo, false);
    // Everything below works on panel_ and the other nodes found here, so this has to follow
    // loadLayout.
    findNodes();

    board_ = JackpotBoard::create();
    engine::Node* holder = child(panel_, {pool::jackpot_board_holder});
    if (board_ == nullptr || holder == nullptr) return false;
    holder->addChild(board_);
    if (!board_->build(world_, isWideScreen())) return false;
    // The holder sits in the layout, which wide screens already show further right.
    board_->setPosition(board_->getPosition() - holder->convertToWorldSpace({}));
    dressBoard(board_);
    // The cup's name is hung on its front, drawn at the screen's own size so it stays readable on
    // the scaled-down board.
    if (ui::LoadedLayout label = ui::loadLayout(pool::jackpot_cup_label_csb); label && board_->cup() != nullptr) {
        const engine::Size cup = board_->cup()->getContentSize();
        label.node->setPosition({cup.width / 2, kCupLabelY});
        // The inverse of the board's scale cancels it out: on a board at half size the label would
        // be doubled.
        label.node->setScale(1 / layout::kBoardScale);
        board_->cup()->addChild(label.node);
        cupLabel_ = text(label.node, {pool::jackpot_bin_name});
    }
    board_->onTouch = [](int) { playEffect(sfx::browser_accessiblequickly_tra_american); };
    // A ball in a bin ends the drop through showPrize, which pays, clears the payment record and
    // starts the result. The centre bin goes without this sound.
    board_->onBin = [this](int bin) {
        if (bin != layout::kCentreBin) playEffect(sfx::browser_accessiblequickly_aut_into);
        showPrize(bin);
    };
    board_->onLost = [this] {
        // No bin was reached, so the payment goes back. This comes before resetBall, which redraws
        // the count and must find the refund in it.
        refundUnfinishedDrop();
        moveCamera(cameraStart_, kZoomSeconds / 4);
        resetBall();
    };

    if (auto* title = skeletonOn(child(panel_, {pool::jackpot_title_sparkles}), kTitleSkeleton, 0.95f))
        title->setAnimation(0, kAnimation, false);
    if (engine::Node* boxHolder = child(panel_, {pool::jackpot_box_holder})) {
        boxHolder->setVisible(false);
        if (auto* box = skeletonOn(boxHolder, kBoxSkeleton, 0.95f))
            boxHolder->runAction(engine::Sequence::create(engine::DelayTime::create(kBoxDelay), engine::Show::create(),
                                                          engine::CallFunc::create([box] { box->setAnimation(0, "box_show_up", false); })));
    }
    videoBadge_ = skeletonOn(child(panel_, {pool::jackpot_video_group}), kVideoSkeleton, 0.9f, kVideoBadge);

    // Drawn after the refund above, so a free drop given back is already in the count.
    drawDropPanels();
    drawGuest();
    drawBonus();
    drawVideoButton();

    observeNotice(this, notice::show_coins_store, [this] { onShowCoinsStore(); });
    observeNotice(this, notice::msg_video_watched, [this] { onVideoWatched(); });
    // The scene's buttons stand in front of the layer and answer first; every other touch ends
    // here, so nothing drawn beneath the board ever sees one.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touches->onTouchEnded = [](engine::Touch*, engine::Event*) {};
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    mirror_ = engine::Node::create();
    // Flipped about x = 1280: a child at x = 100 appears at 1180. Wide screens move the axis right
    // by twice kWideShift, which keeps the two confetti halves symmetrical.
    mirror_->setPosition(kMirrorX + (isWideScreen() ? kWideShift * 2 : 0), 0);
    mirror_->setScaleX(-1);
    addChild(mirror_, 5);
    if (auto* coins = engine::createWithInit<ItemCoinsCount>()) coins->bindIconNode(child(panel_, {pool::coin_counter_spot}), this);
    playEffect(sfx::browser_accessiblequickly_cli_isolation);
    onFrame(0);
    // onCloseTouch stops this schedule by the same name.
    schedule([this](float dt) { onFrame(dt); }, 0, "jackpot_frame");
    if (auto* poll = NodePurchasePoll::create(PollScope::CoinPacks)) addChild(poll);
    if (auto* bridge = NodeVideoBridge::create()) addChild(bridge);
    warmUpDrop();
    return true;
}

// Lists what the first drop would otherwise have to prepare while it runs, and hands it over as
// separate steps.
void GameJackpot::warmUpDrop() {
    std::vector<std::function<void()>> steps;
    // Every count the free drops may show.
    if (freeCount_ != nullptr) steps.push_back(ui::labelGlyphsStep(freeCount_, "0123456789"));
    for (const char* file : {kLaunchParticles, kPrizeParticles, kSideBurstParticles, kFloorSparkParticles})
        steps.emplace_back([file] { engine::ParticleSystem::create(file); });
    ui::warmUpSteps(this, std::move(steps));
    ui::renderTextsAhead(this, resultPanel_);
}

// Looks up the nodes once and ties the buttons to their touch methods. A node the layout lacks
// leaves a null pointer, which is why the drawing methods test theirs before use.
void GameJackpot::findNodes() {
    panel_ = child({pool::jackpot_main_panel});
    closeButton_ = onButton(panel_, {pool::close_button}, [this] { onCloseTouch(); });
    engine::Node* drops = child(panel_, {pool::jackpot_drop_panels});
    pricePanel_ = child(drops, {pool::jackpot_price_panel});
    freePanel_ = child(drops, {pool::jackpot_free_panel});
    freeCount_ = text(freePanel_, {pool::amount});
    dropButton_ = onButton(panel_, {pool::jackpot_drop_button}, [this] { onDropTouch(); });
    engine::Node* bonus = child(panel_, {pool::progress_group});
    bonusButton_ = onButton(bonus, {pool::jackpot_bonus_button}, [this] { onBonusTouch(); });
    bonusBar_ = child<engine::ui::LoadingBar>(bonus, {pool::jackpot_bonus_bar, pool::jackpot_bonus_fill});
    videoButton_ = onButton(panel_, {pool::jackpot_video_group, pool::jackpot_video_button}, [this] { onVideoTouch(); });

    resultPanel_ = child({pool::jackpot_result_panel});
    prizeHolder_ = child(resultPanel_, {pool::jackpot_prize_holder});
    const std::string prefix = getPoolString(pool::jackpot_success_);
    // Entry k is the node numbered k + 1, running from 1 to 17. All start hidden, and presentPrize
    // shows the one that was won.
    for (size_t k = 0; k < prizeIcons_.size(); ++k) {
        prizeIcons_[k] = prizeHolder_ ? prizeHolder_->getChildByName(prefix + std::to_string(k + 1)) : nullptr;
        if (prizeIcons_[k] != nullptr) prizeIcons_[k]->setVisible(false);
    }
    rays_ = child(prizeHolder_, {pool::jackpot_prize_rays});
    burst_ = child(prizeHolder_, {pool::jackpot_prize_burst});
    resultTitle_ = child(resultPanel_, {pool::jackpot_result_title});
    // Saved before any prize moves the title, since presentPrize brings it back here each time.
    if (resultTitle_ != nullptr) titleHome_ = resultTitle_->getPosition();
    resultOverlay_ = onButton<engine::ui::Widget>(resultPanel_, {pool::jackpot_result_overlay}, [this] { onResultTouch(); });
    // Stays closed to touches until runResultPanel has reset the ball.
    if (resultOverlay_ != nullptr) resultOverlay_->setEnabled(false);
    if (resultPanel_ != nullptr) {
        resultPanel_->setVisible(false);
        // With cascading on, fading the panel fades its children too; otherwise they would stay
        // solid until it hides.
        resultPanel_->setCascadeOpacityEnabled(true);
    }
}

void GameJackpot::refreshView() { refreshTexts(); }

// Writes every translated text again, so it can run at any time after findNodes.
void GameJackpot::refreshTexts() {
    setLabelText(text(panel_, {pool::jackpot_title_block, pool::title}), kTitleId);
    engine::Node* rules = child(panel_, {pool::jackpot_rules_block});
    setLabelText(text(rules, {pool::jackpot_rules_title}), kRulesTitleId);
    setLabelText(text(rules, {pool::title_b}), kRulesId, 2);
    setLabelText(text(dropButton_, {pool::jackpot_drop_caption}), kDropId);
    setLabelText(text(pricePanel_, {pool::jackpot_price_caption}), kPriceId);
    setLabelText(text(freePanel_, {pool::jackpot_free_caption}), kFreeId);
    setLabelText(text(panel_, {pool::jackpot_board_texts, pool::jackpot_bin_name}), kBinNameId);
    if (cupLabel_ != nullptr) setLabelText(cupLabel_, kBinNameId);
    setLabelText(text(panel_, {pool::progress_group, pool::jackpot_bonus_text}), kBonusId, 2);
    setLabelText(text(panel_, {pool::progress_group, pool::dream_time_text}), kBonusEveryId);
    engine::Node* video = child(panel_, {pool::jackpot_video_group});
    setLabelText(text(video, {pool::jackpot_video_text}), kVideoTextId, 2);
    setLabelText(text(videoButton_, {pool::jackpot_video_caption}), kVideoId);
    setLabelText(text(resultTitle_, {pool::title}), kResultId);
    setLabelText(text(prizeHolder_, {pool::jackpot_bonus_won}), kWonId);
    // The shown price and the coin prize below come from the constants that payDrop and payBin
    // use, so the labels cannot differ from what is charged and paid.
    setLabelText(text(pricePanel_, {pool::amount}), formatThousands(kDropPrice));
    setLabelText(text(prizeIcons_[kCoinsIcon - 1], {pool::amount}), formatThousands(kBinCoins));
    // The guest's label holds a translated word, so it is rewritten too; the face is not added a
    // second time.
    drawGuest();
}

// A disabled button is tinted grey as well as switched off. White, 255 in each channel, restores
// the picture's own colours. A missing button is ignored.
void GameJackpot::setButton(engine::ui::Button* button, bool enabled, int grey) {
    if (button == nullptr) return;
    button->setEnabled(enabled);
    const auto g = static_cast<uint8_t>(enabled ? 255 : grey);
    button->setColor({g, g, g});
}

// Shows exactly one of the two panels, by the rule payDrop follows: a free drop goes first, and
// the coin price counts only when there is none.
void GameJackpot::drawDropPanels() {
    const int drops = getFreeDrops();
    if (freeCount_ != nullptr) freeCount_->setString(std::to_string(drops));
    if (freePanel_ != nullptr) freePanel_->setVisible(drops >= 1);
    if (pricePanel_ != nullptr) pricePanel_->setVisible(drops < 1);
}

void GameJackpot::drawGuest() {
    // The default of -1 stands for no guest yet. A value outside 0 to 29 also leads to a new draw,
    // which is stored so that the player keeps the same number and face on later visits.
    int guest = getIntValue(keys::guestIndex, -1);
    if (guest < 0 || guest >= kGuests) {
        guest = randInt() % kGuests;
        setIntValue(keys::guestIndex, guest);
    }
    engine::Node* bonus = child(panel_, {pool::progress_group});
    setLabelText(text(bonus, {pool::jackpot_guest_label}),
                 getStringById(kGuestId) + " " + std::to_string(guest));
    engine::Node* place = child(bonus, {pool::jackpot_guest_place});
    engine::Node* marker = child(place, {pool::jackpot_guest_marker});
    // The name given to the face below marks it as placed, so the later calls from refreshTexts
    // stop here.
    if (place == nullptr || marker == nullptr || place->getChildByName("guest") != nullptr) return;
    // The marker only lends its position; it is hidden even if the face cannot be made.
    marker->setVisible(false);
    if (auto* face = engine::Sprite::createWithSpriteFrameName(guestFrame(guest))) {
        face->setPosition(marker->getPosition());
        place->addChild(face, 0, "guest");
    }
}

// Reads the stored steps, so the bar comes back as it was left: two steps taken show 50 percent.
void GameJackpot::drawBonus() {
    if (bonusBar_ != nullptr) bonusBar_->setPercent(static_cast<float>(bonusPercent(bonusSteps())));
    setButton(bonusButton_, bonusReady(), kBonusGrey);
}

void GameJackpot::drawVideoButton() {
    const bool ready = NodeVideoBridge::state().isReady;
    setButton(videoButton_, ready, kBonusGrey);
    // The badge beats while a video is ready and stands still otherwise.
    if (videoBadge_ != nullptr) {
        // Without a video the animation does not loop, and the time scale of 0 holds it on its
        // first pose.
        videoBadge_->setAnimation(0, kAnimation, ready);
        videoBadge_->setTimeScale(ready ? 1 : 0);
        const auto g = static_cast<uint8_t>(ready ? 255 : kBonusGrey);
        videoBadge_->setColor({g, g, g});
    }
}

// Starts the drop but takes no payment: it checks, locks the board and leaves the rest to
// releaseBall 0.3 seconds later. The lock is isDropping_, which stays set until resetBall.
void GameJackpot::onDropTouch() {
    if (isDropping_) return;
    prizePaid_ = false;
    if (!canPayDrop()) {
        // Posted before isDropping_ is set, because onShowCoinsStore ignores the notice during a
        // drop.
        postNotice(notice::show_coins_store);
        return;
    }
    // The camera is still moving when the ball is released: the zoom takes 1.5 seconds and the
    // release comes after 0.3.
    moveCamera({cameraStart_.x + kZoom.x, cameraStart_.y + kZoom.y, cameraStart_.z + kZoom.z}, kZoomSeconds);
    isDropping_ = true;
    playEffect(sfx::browser_accessiblequickly_poc_hundred);
    setButton(dropButton_, false);
    // Leaving in the middle of a drop is blocked here, and onCloseTouch checks for it again.
    setButton(closeButton_, false);
    playParticles(board_, kLaunchParticles, board_->ball()->getPosition(), 2, 100);
    ui::afterDelay(this, kReleaseDelay, [this] { releaseBall(); });
}

// Pays and then lets the ball go, in that order, so that a falling ball always has its payment on
// record for a refund.
void GameJackpot::releaseBall() {
    // Pegs are numbered from 1. Their lights from the last drop go out before the ball can touch
    // any.
    for (int peg = layout::kPegs; peg >= 1; --peg) board_->pegLight(peg)->setVisible(false);
    // The balance may have gone in the meantime: then nothing falls and the board is free again.
    if (!payDrop()) {
        moveCamera(cameraStart_, kZoomSeconds / 4);
        // Has to come before the notice: resetBall clears isDropping_, and without that the store
        // would not open.
        resetBall();
        postNotice(notice::show_coins_store);
        return;
    }
    board_->release();
    // The count shows the payment on the next frame: this one already stores it.
    ui::afterDelay(this, 0, [this] { drawDropPanels(); });
}

// Ends the drop for the whole scene: ball, buttons, lock and panels. It is reached from a refused
// payment, a lost ball and the result panel, and it neither pays nor refunds, so that must be
// settled first.
void GameJackpot::resetBall() {
    board_->resetBall();
    setButton(dropButton_, true);
    setButton(closeButton_, true);
    isDropping_ = false;
    drawDropPanels();
}

void GameJackpot::onResultTouch() {
    if (isDropping_ || resultPanel_ == nullptr) return;
    // Closed at once, so a second tap cannot restart the fade.
    if (resultOverlay_ != nullptr) resultOverlay_->setEnabled(false);
    // Resets just the board's ball; the lock is already off, as the check above requires.
    board_->resetBall();
    setButton(dropButton_, true);
    setButton(closeButton_, true);
    // Drops the waiting rest of the sequence, so the panel fades now and not a second time later.
    resultPanel_->stopAllActions();
    resultPanel_->runAction(engine::Sequence::create(engine::FadeOut::create(0.5f), engine::Hide::create()));
}

// Takes one step of the bonus bar. The first three only move the bar on; the fourth pays a bonus
// drop and shows it like a prize.
void GameJackpot::onBonusTouch() {
    if (isDropping_) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    if (!bonusReady()) return;
    // Nothing turns the button on again during this visit: drawBonus runs only in init, and the
    // next step is three hours off.
    setButton(bonusButton_, false, kBonusGrey);
    const bool full = takeBonusStep();
    if (!full) {
        if (bonusBar_ != nullptr) bonusBar_->setPercent(static_cast<float>(bonusPercent(bonusSteps())));
        return;
    }
    // The step paid the bonus drop; the full bar runs down while the result shows it.
    if (bonusBar_ != nullptr) {
        // takeBonusStep has already stored 0 steps, so the full bar is set by hand before it runs
        // down.
        bonusBar_->setPercent(100);
        bonusBar_->runAction(engine::ProgressTo::create(2.5f, 0));
    }
    // Not showPrize, which would pay a second free drop: takeBonusStep has paid this one.
    presentPrize(kBonusDropBin, kBonusDropIcon);
}

void GameJackpot::onVideoTouch() {
    if (isDropping_ || !NodeVideoBridge::state().isReady) return;
    playEffect(sfx::browser_accessiblequickly_rva_minkowski);
    NodeVideoBridge::requestVideo(kVideoJackpot);
}

void GameJackpot::onVideoWatched() {
    // The notice carries no source, so the type tells whether the video was asked for from this
    // scene.
    if (NodeVideoBridge::state().type != kVideoJackpot) return;
    drawVideoButton();
    // A report that comes in while a ball falls still pays, without taking the board over.
    if (isDropping_) {
        // Goes around showPrize on purpose: its finishDrop would wipe the falling ball's payment
        // record, and the result panel would reset that ball.
        payBin(kBonusDropBin, 0);
        drawDropPanels();
        return;
    }
    showPrize(kBonusDropBin);
}

void GameJackpot::onCloseTouch() {
    if (isDropping_) return;
    playEffect(sfx::browser_accessiblequickly_bol_cough);
    changeScene([this] {
        // The frame schedule stops just before the router is asked to go home, so the camera is no
        // longer moved while the scene changes.
        unschedule("jackpot_frame");
        return SceneRouter::get().goHome(kEnterFromOtherScene);
    });
}

void GameJackpot::onShowCoinsStore() {
    // During a drop the store stays shut; releaseBall posts its notice after the lock is off.
    if (!isDropping_) openCoinStore(this);
}

void GameJackpot::onFrame(float dt) { stepCamera(dt); }

// Only notes the move; stepCamera carries it out frame by frame. Starting from the present
// position lets a new move take over a running one without a jump. The time must be above zero, as
// 0 means that no move is running.
void GameJackpot::moveCamera(const engine::Vec3& to, float seconds) {
    if (camera_ == nullptr) return;
    cameraFrom_ = camera_->getPosition3D();
    cameraTo_ = to;
    cameraTime_ = 0;
    cameraSeconds_ = seconds;
}

void GameJackpot::stepCamera(float dt) {
    if (camera_ == nullptr || cameraSeconds_ <= 0) return;
    cameraTime_ += dt;
    // Held at 1 so a long frame cannot overshoot. In the drop's zoom of 1.5 seconds, 0.75 seconds
    // gives t = 0.5, which puts the camera 50 lower and 100 further along negative z than at its
    // start.
    const float t = cameraTime_ >= cameraSeconds_ ? 1 : cameraTime_ / cameraSeconds_;
    camera_->setPosition3D({cameraFrom_.x + (cameraTo_.x - cameraFrom_.x) * t, cameraFrom_.y + (cameraTo_.y - cameraFrom_.y) * t,
                            cameraFrom_.z + (cameraTo_.z - cameraFrom_.z) * t});
    // Marks the move as finished, so later frames leave the camera alone.
    if (t >= 1) cameraSeconds_ = 0;
}

}  // namespace peaks::jackpot
