#include "cardgame/layers/ItemStarProgress.h"

#include "cardgame/LevelData.h"

int ItemStarProgress::score = 0;
int ItemStarProgress::starsCount = 0;
int ItemStarProgress::leftCardsCount = 0;
int ItemStarProgress::tableLeft = 0;

void ItemStarProgress::updateStars() {
    const auto& s = LevelData::starScores;
    // A level file with fewer than three star scores settles nothing.
    if (s.size() < 3) return;
    if (score >= s[2]) starsCount = 3;
    else if (score >= s[1]) starsCount = 2;
    else if (score >= s[0]) starsCount = 1;
}

void ItemStarProgress::resetForLevel() {
    score = 0;
    starsCount = 0;
}
