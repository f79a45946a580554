#pragma once
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/GameClock.h"
#include "core/KeyValue.h"
#include "core/StringPool.h"
#include "engine/director/Director.h"
#include "engine/physics/PhysicsBody.h"
#include "minigames/events/MiniGameEvent.h"
#include "minigames/rungame/LayerGameRun.h"
#include "minigames/rungame/LayerRunMap.h"
#include "minigames/rungame/LayerRunUI.h"
#include "minigames/rungame/NodeRunPlayer.h"
#include "minigames/rungame/ReviveContent.h"
#include "minigames/rungame/RunGrounds.h"
#include "minigames/rungame/SceneRun.h"
#include "names/KeyNames.h"
#include "names/PoolNames.h"
#include "support/HomeScreenshot.h"

// A run of the monkey-run stage on its own scene, and a scripted player that taps ahead of
// what is coming, as a careful player would.
class RunGameTest : public HomeScreenshotTest {
public:
    using Map = peaks::rungame::LayerRunMap;
    using HomeScreenshotTest::frames;
    using HomeScreenshotTest::seconds;

    void SetUp() override {
        HomeScreenshotTest::SetUp();
        store()->setDoubleForKey("monkey_run_endtime", getNowSecs() + 50000.0);
        // The lessons are learnt, so no overlay covers the run.
        setIntValue(keys::run_tap_count, 3);
        setIntValue(keys::run_guide_swip, 1);
        setIntValue(keys::run_hold_count, 3);
    }
    // The held nodes go before the engine does.
    void TearDown() override {
        hazards.clear();
        carried.clear();
        edges.clear();
        HomeScreenshotTest::TearDown();
    }
    static void setStage(int stage, int restarts = 0) {
        setIntValue(keys::monkey_level, stage);
        setIntValue(keys::monkey_restart_times, restarts);
        peaks::minigames::monkeyRun().reload();
    }
    // A new run scene of the stage, running (no fade).
    SceneRun* openRun(int stage, int restarts = 0) {
        setStage(stage, restarts);
        run = SceneRun::createScene();
        if (run != nullptr) engine::Director::getInstance()->replaceScene(run);
        frames(2);
        return run;
    }
    // Map n is stage min(n, 8) with the rest as restarts.
    SceneRun* openMap(int n) { return openRun(n < 8 ? n : 8, n < 8 ? 0 : n - 8); }
    LayerGameRun* level() const { return run != nullptr ? run->level() : nullptr; }
    NodeRunPlayer* player() const { return level() != nullptr ? level()->player() : nullptr; }
    engine::Node* mapNode() const { return level()->map()->mapNode(); }

    void press(const engine::Vec2& at = {1000, 500}) {
        engine::Director::getInstance()->getEventDispatcher()->injectTouchBegan(3, at);
    }
    void release(const engine::Vec2& at = {1000, 500}) {
        engine::Director::getInstance()->getEventDispatcher()->injectTouchEnded(3, at);
    }
    void tapScreen() {
        press();
        frames(1);
        release();
    }

    // The world x of everything the scripted player jumps over, with its speed toward the player.
    // Held, so a node the game removes (a broken box, a stone that rolled away) stays readable.
    struct Hazard {
        engine::RefPtr<engine::Node> node;
        float lastX = 0;
        bool seen = false;
    };
    void collectHazards() {
        hazards.clear();
        edges.clear();
        for (engine::Node* group : mapNode()->getChildren()) {
            const std::string& g = group->getName();
            const bool deadly = g == "Boxes" || g == "TreeStumps" || g == "StaticStones" || g == "Women" ||
                                g == "Snakes" || g == "Dinos" || g == "RollingStones" || g == "Fishes";
            for (engine::Node* c : group->getChildren()) {
                if (deadly) hazards.push_back({engine::RefPtr<engine::Node>(c)});
                if (g == "Grounds")
                    if (auto* ground = dynamic_cast<peaks::rungame::NodeGround*>(c->getChildByName("NodeGround")))
                        edges.push_back({c, ground->length()});
                if (g == "Turtles" || g == "DropBridges") carried.push_back(c);
            }
        }
    }
    float worldX(engine::Node* n) const { return n->getParent()->convertToWorldSpace(n->getPosition()).x; }

    // One frame of the scripted player: it taps when something deadly comes within a quarter
    // second, at the end of a ground, and on a turtle before the next ground.
    void pilotFrame() {
        NodeRunPlayer* p = player();
        const float px = p->root()->getPositionX();
        bool tap = false;
        const bool ready = p->state == peaks::rungame::kRun || p->state == peaks::rungame::kOnTurtle;
        for (Hazard& h : hazards) {
            if (h.node->getParent() == nullptr) continue;
            const float x = worldX(h.node.get());
            const float speed = h.seen ? (h.lastX - x) * 60 : 502;
            h.lastX = x;
            h.seen = true;
            const float ahead = x - px;
            const bool fish = h.node->getParent()->getName() == "Fishes";
            const float lead = fish ? 0.36f : 0.34f;
            if (speed > 50 && ahead > 0 && ahead / speed < lead && ahead / speed > lead - 0.06f) tap = true;
        }
        const float scroll = -Map::state().speed;
        for (auto& [node, length] : edges) {
            const float end = worldX(node) + length;
            const float ahead = end - px;
            bool bridged = false;
            for (const engine::RefPtr<engine::Node>& c : carried)
                if (c->getParent() != nullptr && std::fabs(worldX(c.get()) - end) < 120) bridged = true;
            for (auto& [next, unused] : edges)
                if (std::fabs(worldX(next) - end) < 20) bridged = true;
            if (!bridged && ahead > 5 && ahead < 5 + scroll / 30) tap = true;
            const float start = worldX(node);
            if (p->state == peaks::rungame::kOnTurtle && start - px > 0 && start - px < 230) tap = true;
        }
        if (tap && ready) tapScreen();
        else frames(1);
    }
    // Plays until the flag or a death; true at the flag.
    bool pilotToEnd(float maxSeconds = 90) {
        collectHazards();
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (level()->resultShown()) return true;
            if (player()->state == peaks::rungame::kDead) {
                // What lies nearest the monkey, for the failure message.
                float best = 1e9f;
                for (Hazard& h : hazards) {
                    if (h.node->getParent() == nullptr) continue;
                    const float d = std::fabs(worldX(h.node.get()) - player()->root()->getPositionX());
                    if (d < best) {
                        best = d;
                        lastDeath = h.node->getParent()->getName() + " at " + std::to_string(d) + " y " +
                                    std::to_string(player()->root()->getPositionY());
                    }
                }
                return false;
            }
            pilotFrame();
        }
        return false;
    }

    SceneRun* run = nullptr;
    std::string lastDeath;
    engine::Node* lastOther = nullptr;
    std::vector<Hazard> hazards;
    std::vector<std::pair<engine::Node*, float>> edges;
    std::vector<engine::RefPtr<engine::Node>> carried;
};
