#pragma once
#include "core/names/Names.h"
#include "engine/physics/PhysicsContact.h"
#include "engine/scene/Scene.h"

namespace engine {
class PhysicsWorld;
}

namespace peaks::rungame {

class LayerRunMap;
class NodeRunPlayer;
class SceneRun;

// The integer of a map property: the custom property holds "key*value*key*value"; 0 when the
// text is shorter than 3 characters, has fewer than two parts or lacks the key.
int getPropertyInt(const engine::Node* node, const std::string& key);

// The level of one run: the map and its objects, the player, the trigger line, the water, and
// the contact rules that decide every landing, pickup, hit and death.
class LayerGameRun : public engine::Layer {
public:
    static LayerGameRun* create(SceneRun* scene, engine::PhysicsWorld* world);
    using engine::Layer::init;
    bool init(SceneRun* scene, engine::PhysicsWorld* world);

    engine::PhysicsWorld* world() const { return world_; }
    SceneRun* scene() const { return scene_; }
    LayerRunMap* map() const { return map_; }
    NodeRunPlayer* player() const { return player_; }
    engine::Node* playerNode() const { return playerNode_; }
    int mapNumber() const { return mapNumber_; }

    // Records where a revive starts: the player's place and the map's x plus the offset.
    void saveCheckpoint(int offset);
    // The run ends here: the map stops, the sound plays and the revive offer opens.
    void playerDied(SoundName sound);
    // The monkey fell out of the map.
    void playerLost();
    // The flag is reached: the result layer over a snapshot of the run.
    void showResult();
    // The count-down over a snapshot after a revive; gravity and the scroll start at its end.
    void startCountdown();
    void showGuide(int type);

    bool onContactBegin(const engine::PhysicsContact& contact);
    void onContactSeparate(const engine::PhysicsContact& contact);

    // The result layer was opened (once per run).
    bool resultShown() const { return resultShown_; }

private:
    void bindGroups(engine::Node* mapLayout);
    void restoreCheckpoint();
    void addCatchEdge();

    SceneRun* scene_ = nullptr;
    engine::PhysicsWorld* world_ = nullptr;
    engine::Node* layout_ = nullptr;
    LayerRunMap* map_ = nullptr;
    engine::Node* playerNode_ = nullptr;
    NodeRunPlayer* player_ = nullptr;
    int mapNumber_ = 1;
    bool ended_ = false;
    bool resultShown_ = false;
};

}  // namespace peaks::rungame
