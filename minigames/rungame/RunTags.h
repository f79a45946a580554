#pragma once
#include <cstdint>

namespace peaks::rungame {

// Node tags of the run game's bodies: the contact dispatch tells the objects apart by them.
enum RunTag : int {
    kTagPlayer = 1, kTagBanana = 2, kTagMushroom = 3, kTagBarrel = 4, kTagBananaGroup = 5, kTagBox = 6,
    kTagPlank = 7, kTagGround = 8, kTagSkyGround = 9, kTagShield = 10, kTagPendulum = 11,
    kTagRollingStone = 12, kTagTreeStump = 13, kTagTriggerLine = 14, kTagWaterZone = 15, kTagTurtle = 16,
    kTagWaterColumn = 17, kTagMagnet = 18, kTagFish = 19, kTagMagnetField = 20, kTagWoman = 21,
    kTagStaticStone = 22, kTagSnake = 23, kTagSlippy = 24, kTagRide = 25, kTagDino = 26, kTagLastPlank = 27,
};

// Physics categories; each body's contact and collision masks are built from these.
enum RunCategory : uint32_t {
    kCatPlayer = 1, kCatGround = 2, kCatItem = 4, kCatTrigger = 8, kCatEnemy = 16, kCatWater = 32,
    kCatTurtle = 64, kCatMagnetField = 128,
};

struct RunMasks {
    uint32_t category, contact, collision;
};

}  // namespace peaks::rungame
