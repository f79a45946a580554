/*
 * Shows the session's score as a filling bar with three star marks. update() moves the bar towards
 * the score frame by frame and raises the star count as the bar's end crosses a mark, while
 * updateStars() sets the count straight from the score without waiting for the bar. Both take
 * their thresholds from starScores(), as does the placing of the marks, and leave everything as it
 * is when the level has no usable ones.
 */
#include "cardgame/layers/ItemStarProgress.h"

#include <algorithm>
#include <string>

#include "cardgame/LevelData.h"
#include "cardgame/cards/CardNodeKit.h"
#include "core/GameState.h"
#include "core/Sound.h"
#include "core/StringPool.h"
#include "engine/ui/LoadingBar.h"
#include "names/PoolNames.h"
#include "names/SoundNames.h"

namespace peaks::cardgame {

namespace {

// The game-state slot behind getInstance(); each init() that loads its layout overwrites it.
struct Bound {
    ItemStarProgress* bar = nullptr;
};

constexpr int kLightLastFrame = 130;
const engine::Vec2 kLightAt(21.0f, 18.0f);  // the middle of a star mark
// Made once: a star lit during play builds no name.
const std::string& lightName() {
    static const std::string name = ItemStarProgress::kLightName;
    return name;
}

}  // namespace

ItemStarProgress* ItemStarProgress::getInstance() { return gameState<Bound>().bar; }

ItemStarProgress::~ItemStarProgress() {
    // A newer bar may have bound itself before this one is destroyed, and its binding must
    // survive.
    if (gameState<Bound>().bar == this) gameState<Bound>().bar = nullptr;
}

bool ItemStarProgress::starScores(int out[3]) {
    const auto& s = LevelData::get().starScores;
    // A short or non-rising list would divide by zero or light the marks out of order.
    if (s.size() < 3 || s[2] <= 0) return false;
    // Scores 500, 1200, 1000 become 500, 1000, 1000, so no mark stands beyond the bar's end.
    for (int i = 0; i < 3; ++i) out[i] = std::clamp(s[static_cast<size_t>(i)], 0, s[2]);
    return true;
}

bool ItemStarProgress::init() {
    if (!ui::Screen::init() || !loadLayout(pool::star_bar_csb)) return false;
    gameState<Bound>().bar = this;
    layout_.pause(0);
    engine::Node* group = child({pool::node_1768_});
    bar = child<engine::ui::LoadingBar>(group, {pool::loading_bar});
    thumb = child(group, {pool::marker_b});
    for (int i = 0; i < 3; ++i)
        if (group != nullptr) marks[i] = group->getChildByName(getPoolString(pool::star_mark_) + std::to_string(i + 1));
    placeMarks();
    // This also zeroes the session's score and stars, so creating a bar in the middle of a try
    // would lose them.
    resetForLevel();
    scheduleUpdate();
    return true;
}

void ItemStarProgress::placeMarks() {
    int s[3];
    const bool known = starScores(s);
    for (int i = 0; i < 3; ++i) {
        if (marks[i] == nullptr) continue;
        marks[i]->setVisible(known);
        // Cut to whole units: star scores 300, 600 and 1000 put the marks at x 59, 118 and 198.
        if (known) marks[i]->setPositionX(static_cast<float>(static_cast<int>(s[i] * kBarLength / s[2])));
    }
}

void ItemStarProgress::updateStars() {
    int s[3];
    if (!starScores(s)) return;
    LevelSession& session = LevelSession::get();
    // Tested from the top so the highest star reached wins. A score below the first star leaves
    // the count untouched.
    if (session.score >= s[2]) session.starsCount = 3;
    else if (session.score >= s[1]) session.starsCount = 2;
    else if (session.score >= s[0]) session.starsCount = 1;
}

void ItemStarProgress::resetForLevel() {
    LevelSession::get().score = 0;
    LevelSession::get().starsCount = 0;
    if (bar != nullptr) bar->setPercent(0);
    if (thumb != nullptr) {
        thumb->setVisible(false);
        thumb->setPositionX(-2.0f);
    }
    for (engine::Node* mark : marks)
        if (mark != nullptr) mark->removeChildByName(lightName());
}

void ItemStarProgress::update(float dt) {
    int s[3];
    if (bar == nullptr || !starScores(s)) return;
    // A score of 450 with star 3 at 1000 gives a target of 45 percent, which an empty bar reaches
    // in 2.25 seconds.
    const float target = static_cast<float>(LevelSession::get().score) / static_cast<float>(s[2]) * 100.0f;
    const float cur = bar->getPercent();
    if (cur >= target || cur >= 100.0f) return;
    if (target > kThumbFrom && thumb != nullptr) thumb->setVisible(true);
    // Held at the score: a bar running past it would light a star the score has not reached.
    const float v = std::min({cur + kFillPerSecond * dt, target, 100.0f});
    bar->setPercent(v);
    if (thumb != nullptr) thumb->setPositionX(static_cast<float>(static_cast<int>(v / 100.0f * bar->getContentSize().width + 2.0f)));
    for (int i = 0; i < 3; ++i) {
        const float mark = static_cast<float>(s[i]) / static_cast<float>(s[2]) * 100.0f;
        // True crossing happens on one frame: a step from 29.8 to 30.2 lights a mark at 30, and on
        // the next frame cur is already past it.
        if (v < mark || cur >= mark || marks[i] == nullptr) continue;
        playEffect(sfx::browser_accessiblequickly_geo_dhtml);
        // A light taken off (the level reset, or its scene gone) lights a star of a later level.
        marks[i]->removeChildByName(lightName());
        engine::ActionTimeline* timeline = nullptr;
        if (engine::Node* light = cardkit::lendLayout(marks[i], pool::star_light_csb, 0, kLightAt, &timeline)) {
            light->setName(lightName());
            cardkit::playOnce(timeline, 0, kLightLastFrame);
        }
        // updateStars() may have set a higher count while the bar was still on its way; the bar
        // must not lower it.
        LevelSession::get().starsCount = std::max(LevelSession::get().starsCount, i + 1);
    }
}

}  // namespace peaks::cardgame
