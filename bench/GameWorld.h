#pragma once
#include <filesystem>
#include <functional>
#include <string>

struct cJSON;
namespace benchmark {
class State;
}

// The game's engine over the built asset tree, with a scratch store, as the headless player
// runs it; dropped (store and all) when it goes.
class GameWorld {
public:
    GameWorld();
    ~GameWorld();
    GameWorld(const GameWorld&) = delete;
    GameWorld& operator=(const GameWorld&) = delete;

    // The first level whose main table has at least `cards` cards; 0 when none.
    static int findLevel(int cards);
    // A level with at least `cards` cards on its main table: the first built one, else the
    // largest, shadowed with copies of its free-lying cards until it has them; 0 when none.
    int levelWithCards(int cards);
    // The same, or 0 with the bench marked skipped when there is none.
    int levelWithCards(int cards, benchmark::State& state);

    // Writes a copy of the level's file, searched before the built one, in which every fourth
    // card of the main table is a special card.
    void shadowWithSpecialCards(int level);
    // Writes a copy of the level's file, searched before the built one, changed by `edit`.
    void shadowLevel(int level, const std::function<void(cJSON* root)>& edit);

private:
    std::filesystem::path data_;
};
