/*
 * Dresses a built jackpot board with sprites and supplies the frame names and bursts that go with
 * it. Body nodes carry tags, and dressBoard walks the board's children and their children,
 * matching each tag to a frame and an offset for picture to lay down. The sheet has to be loaded
 * first, since the sprites are made by frame name.
 */
#include "events/dreamjackpot/jackpot/JackpotPictures.h"

#include <array>

#include "engine/particles/ParticleSystem.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "events/dreamjackpot/jackpot/JackpotBoard.h"
#include "events/dreamjackpot/jackpot/JackpotLayout.h"

namespace peaks::jackpot {

namespace {

const char* const kSheet = "jackpot_pictures.plist";

// Where each picture's middle lies from its node's middle, in board units: the middle of the
// shape's outline as drawn (the body's own offset included).
constexpr engine::Vec2 kCupMiddle{-0.735f, 14.5f}, kBladeMiddle{0.46f, -1.4f}, kHoodMiddle{-1, 0};
constexpr engine::Vec2 kSideMiddle{200.49f, 28.47f};
constexpr std::array<engine::Vec2, 5> kBinMiddles{{{26.65f, 96.82f}, {26.72f, 79.5f}, {26.57f, 71.27f}, {25.25f, 67.55f},
                                                   {24.94f, 95.15f}}};
// Bins mirror about the centre, so nine bins share five shapes: bin 6 takes shape 2, the same as
// bin 2.
constexpr std::array<int, 9> kBinShapes{0, 1, 2, 3, 4, 3, 2, 1, 0};
const std::array<const char*, 5> kBinFrames{"searching/jackpot/bin_a.png", "searching/jackpot/bin_b.png",
                                            "searching/jackpot/bin_c.png", "searching/jackpot/bin_d.png",
                                            "searching/jackpot/bin_e.png"};

// Child positions count from the node's lower left corner, so half its size is added to reach its
// middle: a 52 by 34 node with kCupMiddle gets its sprite at 25.265, 31.5. A null node or unmade
// sprite leaves the node bare.
void picture(engine::Node* node, const char* frame, const engine::Vec2& middle, int z = -1) {
    if (node == nullptr) return;
    engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(frame);
    if (s == nullptr) return;
    const engine::Size size = node->getContentSize();
    s->setPosition(engine::Vec2{size.width / 2, size.height / 2} + middle);
    node->addChild(s, z);
}

}  // namespace

void loadJackpotPictures() {
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (!frames->isSpriteFramesWithFileLoaded(kSheet)) frames->addSpriteFramesWithFile(kSheet);
}

// Guests count from 0 but the frames from 1, so guest 0 gets win_huge_transparent1.png.
std::string guestFrame(int guest) { return "win_huge_transparent" + std::to_string(guest + 1) + ".png"; }

void playParticles(engine::Node* parent, const char* file, const engine::Vec2& at, float scale, int z) {
    if (parent == nullptr) return;
    engine::ParticleSystem* p = engine::ParticleSystem::create(file);
    if (p == nullptr) return;
    p->setAutoRemoveOnFinish(true);
    p->setPosition(at);
    p->setScale(scale);
    parent->addChild(p, z);
}

void dressBoard(JackpotBoard* board) {
    if (board == nullptr) return;
    for (engine::Node* n : board->getChildren()) {
        const int tag = n->getTag();
        if (tag >= kTagFirstPeg && tag <= kTagLastPeg) picture(n, "searching/jackpot/peg.png", {});
        else if (tag == kTagSpinner) picture(n, "searching/jackpot/spinner.png", {});
        else if (tag == kTagWallFirst) picture(n, "searching/jackpot/hood.png", kHoodMiddle);
        else if (tag == kTagWallFirst + 1) picture(n, "searching/jackpot/ceiling.png", {});
        else if (tag == kTagWallFirst + 2) picture(n, "searching/jackpot/side_wall.png", kSideMiddle + layout::kRightWallOffset);
        else if (tag == kTagWallLast) picture(n, "searching/jackpot/side_wall.png", kSideMiddle + layout::kLeftWallOffset);
        else if (tag >= kTagBin && tag < kTagBin + 9) {
            const int bin = tag - kTagBin;
            picture(n, kBinFrames[kBinShapes[bin]], kBinMiddles[kBinShapes[bin]] + layout::binOffset(bin));
        }
        // Blades and cup hang one level deeper, inside a child of the board, so the tag checks
        // above do not reach them.
        for (engine::Node* part : n->getChildren()) {
            if (part->getTag() == kTagRotorA || part->getTag() == kTagRotorB) picture(part, "searching/jackpot/blade.png", kBladeMiddle);
            if (part->getTag() == kTagCup) picture(part, "searching/jackpot/cup.png", kCupMiddle);
        }
    }
    for (int peg = 1; peg <= layout::kPegs; ++peg) picture(board->pegLight(peg), "searching/jackpot/peg_lit.png", {});
    // At z 1 the picture goes above the ball node's own drawing, unlike the default of -1.
    picture(board->ball(), "searching/jackpot/ball.png", {}, 1);
}

}  // namespace peaks::jackpot
