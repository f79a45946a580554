#include "cardgame/layers/ItemStarProgress.h"

#include "cardgame/LevelData.h"
#include "cardgame/LevelSession.h"

namespace peaks::cardgame {


void ItemStarProgress::updateStars() {
    const auto& s = LevelData::get().starScores;
    // A level file with fewer than three star scores settles nothing.
    if (s.size() < 3) return;
    if (LevelSession::get().score >= s[2]) LevelSession::get().starsCount = 3;
    else if (LevelSession::get().score >= s[1]) LevelSession::get().starsCount = 2;
    else if (LevelSession::get().score >= s[0]) LevelSession::get().starsCount = 1;
}

void ItemStarProgress::resetForLevel() {
    LevelSession::get().score = 0;
    LevelSession::get().starsCount = 0;
}

}  // namespace peaks::cardgame
