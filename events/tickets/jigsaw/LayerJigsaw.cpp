/*
 * Runs the jigsaw screen: it converts tickets on opening, throws the die and shows what the model
 * holds. roll() lets the model draw the face first, then plays a throw that ends on it; landed()
 * follows and opens a popup over the screen. refreshView() redraws pieces, dice and tickets from
 * the model, so the views hold no counts of their own. Two notices switch between the 3D die and
 * its flat picture, because popups would lie under the model.
 */
#include "events/tickets/jigsaw/LayerJigsaw.h"

#include <string>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/Notices.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "core/ui/Delay.h"
#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/NotificationCenter.h"
#include "engine/model/Sprite3D.h"
#include "engine/ui/ImageView.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/ui/LoadingBar.h"
#include "eventkit/EventSounds.h"
#include "eventkit/NodeEventTimer.h"
#include "events/tickets/jigsaw/Jigsaw.h"
#include "events/tickets/jigsaw/JigsawShop.h"
#include "events/tickets/jigsaw/JigsawTutorial.h"
#include "events/tickets/jigsaw/LayerJigsawConvert.h"
#include "names/NoticeNames.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::tickets {

namespace {
constexpr const char* kTable = "loudspeaker_flower_sale.csv";
constexpr int kTitleRow = 6, kTicketRow = 23, kRollId = 300;
const char* const kSheet = "jigsaw_pictures.plist";
const char* const kDieMesh = "popsinger/browser_accessiblequickly_tra_popsinger.c3b";
const char* const kDieTexture = "popsinger/browser_accessiblequickly_rem_song.png";
constexpr float kDieScale = 50.0f;
// The spin, the holder's wait and the throw without a model share this time; the two jumps in
// roll() must add up to it, 1.0 + 0.4.
constexpr float kThrowSeconds = 1.4f;
constexpr const char* kClockKey = "jigsaw_clock";
// The 2D die's picture of each face.
const char* const kFacePictures[Jigsaw::kFaces] = {
    "dbms/skate/odr/tell_seem.png",       "dbms/skate/odr/tell_advanced.png", "dbms/skate/odr/tell_memberwise.png",
    "dbms/skate/odr/tell_shepherd.png",   "dbms/skate/odr/odr_engine.png",    "dbms/skate/odr/odr_hash.png"};

engine::Vec3 toVec(const std::array<float, 3>& r) { return {r[0], r[1], r[2]}; }
}  // namespace

// Shared by the icon, the won panel, the shop and the help page, so a loaded sheet is not added
// again.
void loadJigsawPictures() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(kSheet)) frames->addSpriteFramesWithFile(kSheet);
}

// The clock and the notice observers call into this object, so they must be gone before it is.
LayerJigsaw::~LayerJigsaw() {
    unschedule(kClockKey);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

void LayerJigsaw::addScreenTexts(std::vector<ui::ScreenText>& texts) {
    ui::addLayoutTexts(texts, pool::jigsaw_screen_csb, {kRollId});
    for (int row : {kTitleRow, kTicketRow}) texts.push_back({pool::jigsaw_screen_csb, {}, LangTables::getString(kTable, row)});
}

bool LayerJigsaw::init() {
    if (!PopupScreen::init()) return false;
    loadJigsawPictures();
    playEffect(eventkit::kPopupOpenSound);
    // Runs before anything reads the counts, so 25 tickets open the screen with 4 more dice and 5
    // tickets.
    Jigsaw::convertTickets();
    // Forgets the roll of an earlier visit: the reward calls find no face until the next throw.
    Jigsaw::rewardIndex() = -1;
    if (!openPopup(pool::jigsaw_screen_csb, kOpenTo)) return false;
    setCloseFrames(kCloseFrom, kCloseTo, kCloseSeconds);
    engine::Node* frame = child({pool::panel_frame});
    setLabelText(child<engine::ui::Text>(frame, {pool::title_picture, pool::title_text}), LangTables::getString(kTable, kTitleRow));
    engine::Node* board = frame ? frame->getChildByName("board") : nullptr;
    engine::Node* pieces = child(board, {pool::jigsaw_pieces});
    for (int k = 0; k < Jigsaw::kPieces; ++k)
        pieces_[k] = pieces ? pieces->getChildByName(getPoolString(pool::unlimited_icon_) + std::to_string(k)) : nullptr;
    engine::Node* tickets = child(frame, {pool::ticket_panel});
    setLabelText(child<engine::ui::Text>(tickets, {pool::description}), LangTables::getString(kTable, kTicketRow), 3);
    ticketBar_ = child(tickets, {pool::ticket_bar});
    ticketText_ = child<engine::ui::Text>(tickets, {pool::progress_text});
    engine::Node* dice = child(frame, {pool::dice_panel});
    diceText_ = child<engine::ui::Text>(dice, {pool::dice_count_text});
    rollButton_ = onButton(dice ? dice->getChildByName("roll_pulse") : nullptr, {pool::roll_button}, [this] { roll(); });
    setLabelText(textChild(rollButton_), kRollId);
    diePicture_ = child<engine::ui::ImageView>(frame, {pool::die_area, pool::die_picture});
    dieHolder_ = child(frame, {pool::die_area, pool::die_holder});
    dieContainer_ = child(dieHolder_, {pool::die_container});
    die_ = engine::Sprite3D::create(kDieMesh, kDieTexture);
    // Both are needed for a throw. When one is missing die_ becomes null, which roll() and
    // onShow3dDice() test for.
    if (die_ != nullptr && dieContainer_ != nullptr) {
        die_->setScale(kDieScale);
        die_->setGlobalZOrder(1);
        // The record keeps the last face, so a reopened screen shows the die as it last fell.
        die_->setRotation3D(toVec(Jigsaw::endRotation(Jigsaw::getDieFace())));
        dieContainer_->addChild(die_);
        dieContainer_->setRotation3D({290, 60, 40});
    } else {
        // No model to throw: the 2D die shows the faces.
        die_ = nullptr;
        if (diePicture_ != nullptr) diePicture_->setVisible(true);
    }
    findProgress(frame);
    shopButton_ = onButton(frame, {pool::shop_button}, [this] { openShop(); });
    helpButton_ = onButton(frame, {pool::help_button}, [this] { openOver(LayerJigsawHelp::create(), "LayerJigsawHelp"); });
    onButton({pool::right_panel, pool::close_button}, [this] {
        if (close()) playEffect(eventkit::kPopupCloseSound);
    });
    clock_ = eventkit::NodeEventTimer::create();
    if (clock_ != nullptr) clock_->bindIconNode(child(frame, {pool::timer_spot}), this);
    tickClock();
    schedule([this](float) { tickClock(); }, 1.0f, kClockKey);
    Jigsaw::show3dDice();
    // The guide checks its own step, so this shows it at most once and later openings pass by.
    ui::afterDelay(this, 0.5f, [this] {
        if (Jigsaw::dice() > 0) tryShowJigsawGuide2(rollButton_);
    });
    observeNotice(this, notice::show_3d_dice, [this] {
        // Back from a popup with a die to throw: the tutorial's last step points at the button.
        if (Jigsaw::dice() > 0) tryShowJigsawGuide3(rollButton_);
        onShow3dDice();
    });
    observeNotice(this, notice::show_2d_dice, [this] { onShow2dDice(); });
    return true;
}

// Takes null, so a failed create() changes nothing; the switch to the flat die waits until the
// popup is sure to be added.
void LayerJigsaw::openOver(engine::Node* popup, const std::string& name) {
    engine::Node* scene = getParent();
    if (popup == nullptr || scene == nullptr) return;
    // A popup over the screen would lie under the 3D die: the picture of the die stands in.
    Jigsaw::show2dDice();
    scene->addChild(popup, 0, name);
}

void LayerJigsaw::openShop() { openJigsawShop(getParent()); }

void LayerJigsaw::tickClock() {
    if (clock_ != nullptr) clock_->refreshView(Jigsaw::getLeftTime());
}

engine::Node* LayerJigsaw::die() const { return die_; }
engine::Node* LayerJigsaw::diePicture() const { return diePicture_; }

void LayerJigsaw::refreshView() {
    for (int k = 0; k < Jigsaw::kPieces; ++k)
        if (pieces_[k] != nullptr) pieces_[k]->setVisible(Jigsaw::isPieceOwned(k));
    if (diceText_ != nullptr) setLabelText(diceText_, "x" + std::to_string(Jigsaw::dice()));
    const int t = Jigsaw::ticket();
    // Each ticket is a tenth: 7 give 70 percent, and anything from 10 up stays at 100 while the
    // text shows the real count.
    if (auto* bar = dynamic_cast<engine::ui::LoadingBar*>(ticketBar_)) bar->setPercent(std::min(t, 10) * 10.0f);
    if (ticketText_ != nullptr) setLabelText(ticketText_, std::to_string(t) + "/10");
    // Left alone during a throw, or a pack granted then would enable the button again.
    if (rollButton_ != nullptr && !rolling_) rollButton_->setEnabled(Jigsaw::dice() > 0);
    refreshProgress();
}

bool LayerJigsaw::roll() {
    if (rolling_) return false;
    const int face = Jigsaw::roll();
    if (face < 0) return false;  // no die: no throw, no reward
    // Blocks a second throw until landed() clears it.
    rolling_ = true;
    refreshView();
    if (Jigsaw::dice() < 1) playSpentLook();
    rollButton_->setEnabled(false);
    playEffect(sfx::browser_accessiblequickly_una_fireplace);
    // Without the model the same wait leads to landed(), so the reward still comes.
    if (die_ == nullptr || dieContainer_ == nullptr) {
        ui::afterDelay(this, kThrowSeconds, [this] { landed(); });
        return true;
    }
    onShow3dDice();
    const std::array<float, 3> end = Jigsaw::endRotation(face);
    // 2160 and 1440 are six and four full turns, so only the face's own angles remain at the end:
    // face 3 stops at y 1710, which is 270.
    die_->runAction(engine::EaseSineOut::create(
        engine::RotateTo::create(kThrowSeconds, engine::Vec3{2160 + end[0], 1440 + end[1], 1440 + end[2]})));
    dieContainer_->runAction(engine::Sequence::create(engine::JumpTo::create(1.0f, {0, 0}, 300, 1),
                                                      engine::JumpTo::create(0.4f, {0, 0}, 70, 1)));
    // The turns of -10, 20 and -10 cancel out, so the holder ends where it began. They add 0.45
    // seconds, putting landed() about 1.85 seconds after the start.
    dieHolder_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kThrowSeconds), engine::RotateBy::create(0.13333334f, engine::Vec3{0, -10, 0}),
        engine::RotateBy::create(0.18333334f, engine::Vec3{0, 20, 0}), engine::RotateBy::create(0.13333334f, engine::Vec3{0, -10, 0}),
        engine::CallFunc::create([this] { landed(); })));
    return true;
}

void LayerJigsaw::landed() {
    // Cleared before refreshView(), which enables the button only when no throw is running.
    rolling_ = false;
    refreshView();
    Jigsaw::show2dDice();
    engine::Node* scene = getParent();
    if (scene == nullptr) return;
    // A piece with the picture complete is turned into coins by a notice, once per run.
    if (Jigsaw::isConvertDue()) {
        // Set before the notice opens, so later piece faces with a whole picture go on to the
        // reward popup.
        Jigsaw::setConvertShown(true);
        if (auto* notice = LayerJigsawConvert::create()) scene->addChild(notice, 0, "LayerJigsawConvert");
        return;
    }
    if (auto* popup = LayerJigsawReward::create()) scene->addChild(popup, 0, "LayerJigsawReward");
}

// Shows a piece without changing the model. A missing node still calls then, so the caller's chain
// goes on.
void LayerJigsaw::revealPiece(int k, std::function<void()> then) {
    engine::Node* p = piece(k);
    if (p == nullptr) {
        if (then) then();
        return;
    }
    p->setVisible(true);
    p->setScale(0);
    p->setRotation(10);
    // The tilt takes 0.4 + 0.2 + 0.1 = 0.7 seconds beside the growth; the settling to full size
    // starts when both are done.
    p->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kRevealSeconds - 0.1f, 1.05f),
                              engine::Sequence::create(engine::DelayTime::create(0.4f), engine::RotateTo::create(0.2f, -10.0f),
                                                       engine::RotateTo::create(0.1f, 0.0f))),
        engine::ScaleTo::create(0.1f, 1.0f), engine::CallFunc::create([this, then] {
            playEffect(sfx::browser_accessiblequickly_air_enumerators);
            refreshView();
            if (then) then();
        })));
}

void LayerJigsaw::onShow3dDice() {
    // With no model the flat picture has to stay visible.
    if (die_ == nullptr) return;
    die_->setVisible(true);
    if (diePicture_ != nullptr) diePicture_->setVisible(false);
}

void LayerJigsaw::onShow2dDice() {
    if (die_ != nullptr) die_->setVisible(false);
    if (diePicture_ == nullptr) return;
    diePicture_->setVisible(true);
    // Before the first throw of a visit the index is -1 and the picture keeps its texture.
    const int face = Jigsaw::rewardIndex();
    if (face >= 0 && face < Jigsaw::kFaces) diePicture_->loadTexture(kFacePictures[face], engine::ui::TextureResType::PLIST);
}

}  // namespace peaks::tickets
