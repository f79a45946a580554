#pragma once
#include <functional>
#include <vector>

namespace peaks::home {

class SceneHome;

// The one-time guides that point at a home icon when its feature first runs. The popup queue tries
// them by their order (level quest 1, merge 2, monthly quest 3, treasure express 4, jigsaw 5) and
// the first that shows is the visit's popup; each feature adds its own guide when it is built.
struct HomeGuide {
    int order = 0;
    // Tests its stored step and its feature, stores the next step and shows; false changes nothing.
    std::function<bool(SceneHome* home)> tryShow;
};
std::vector<HomeGuide>& homeGuides();

// Tries the guides in their order; true when one showed.
bool tryShowHomeGuide(SceneHome* home);

// From level 20, once: the level quest widget lit, its tap shows the quest's progress bubble.
bool tryShowLevelQuestGuide(SceneHome* home);

}  // namespace peaks::home
