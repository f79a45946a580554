#pragma once
#include "eventkit/EventIcon.h"

namespace peaks::progress {

// The tournament's home icon: shown while a period runs, with the time left and the player's
// place; a touch opens the leaderboard. It has a place and a name of its own on the home scene.
class TournamentIcon : public eventkit::EventIcon {
public:
    ENGINE_CREATE_FUNC(TournamentIcon)
    TournamentIcon();

protected:
    // The opponents' stars as they stand when the home scene is built.
    void onBound() override;
};

}  // namespace peaks::progress
