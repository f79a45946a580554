/*
 * Keeps the jigsaw's model behind static calls that work with no screen open. Tickets become dice
 * in convertTickets(), roll() spends a die and draws a face, and claim() turns that face into a
 * reward, placing a piece and looking up its milestone when the face holds one. Counts, pieces and
 * flags live in one keyed record; the last roll and whether it was claimed live beside it in the
 * game state.
 */
#include "events/tickets/jigsaw/Jigsaw.h"

#include <algorithm>

#include "core/GameState.h"
#include "core/Notices.h"
#include "core/Random.h"
#include "eventkit/EventClock.h"
#include "eventkit/EventRecord.h"
#include "names/KeyNames.h"
#include "names/NoticeNames.h"

namespace peaks::tickets {

namespace {

struct State {
    eventkit::EventClock clock{keys::jigsaw_endtime, Jigsaw::kWindow};
    // Not started: 21 zeros, no dice.
    eventkit::EventRecord record{keys::jigsaw_config, std::vector<int>(Jigsaw::kFields, 0)};
    int rewardIndex = -1;
    // Starts true, so claim() before a first roll gives nothing.
    bool claimed = true;  // the last roll's face was claimed
};
State& state() { return gameState<State>(); }
eventkit::EventRecord& record() { return state().record; }

const Jigsaw::Milestone kMilestones[] = {
    {5, true, {{2, 2}, {1, 1}}},
    {11, false, {{0, 1}, {2, 3}, {5, 1}}},
    {16, false, {{0, 2}, {1, 2}, {5, 1}}},
};

}  // namespace

int Jigsaw::getLeftTime() { return state().clock.timeLeft(); }
void Jigsaw::setEndTime(int end) { state().clock.setEndTime(end); }

void Jigsaw::reset() {
    std::vector<int> fresh(kFields, 0);
    fresh[kDice] = 2;
    // Read before assign() replaces the whole record, or the guides would start over with each
    // run.
    fresh[kGuideStep] = getGuideStep();
    record().assign(fresh);
}

int Jigsaw::ticket() { return record().get(kTickets); }
void Jigsaw::addTicket(int n) { record().add(kTickets, n); }
int Jigsaw::dice() { return record().get(kDice); }
void Jigsaw::addDice(int n) { record().add(kDice, n); }
// Clamped so that the result can index a six-entry table whatever the record holds.
int Jigsaw::getDieFace() { return std::clamp(record().get(kFace), 0, kFaces - 1); }
void Jigsaw::setDieFace(int face) {
    if (face >= 0 && face < kFaces) record().set(kFace, face);
}
bool Jigsaw::isPieceOwned(int k) { return k >= 0 && k < kPieces && record().get(kFirstPiece + k) != 0; }
void Jigsaw::setPieceOwned(int k, bool owned) {
    if (k >= 0 && k < kPieces) record().set(kFirstPiece + k, owned ? 1 : 0);
}
int Jigsaw::getPieceCount() {
    int n = 0;
    for (int k = 0; k < kPieces; ++k) n += isPieceOwned(k) ? 1 : 0;
    return n;
}
bool Jigsaw::isConvertShown() { return record().get(kConvertShown) != 0; }
void Jigsaw::setConvertShown(bool shown) { record().set(kConvertShown, shown ? 1 : 0); }
int Jigsaw::getGuideStep() { return record().get(kGuideStep); }
void Jigsaw::setGuideStep(int step) { record().set(kGuideStep, step); }

void Jigsaw::convertTickets() {
    // Whole tens only: 37 tickets give 3 steps, so 6 dice, and 7 tickets stay.
    const int steps = ticket() / kPerConvert;
    if (steps < 1) return;
    addDice(steps * kDicePerConvert);
    addTicket(-steps * kPerConvert);
}

const std::array<int, Jigsaw::kFaces>& Jigsaw::rewardItems() {
    static const std::array<int, kFaces> items{6, kItemCoins, 3, 4, kItemPiece, kItemPiece};
    return items;
}

int& Jigsaw::rewardIndex() { return state().rewardIndex; }

int Jigsaw::roll() {
    // A throw with no die would pay a free reward.
    if (dice() < 1) return -1;
    addDice(-1);
    const int face = randInt() % kFaces;
    rewardIndex() = face;
    state().claimed = false;
    setDieFace(face);
    return face;
}

// The face is held by reference, so swapping a piece for coins also rewrites rewardIndex(): with
// 16 pieces, face 4 becomes 1 and isConvertDue() then answers false. Ask isConvertDue() first.
Jigsaw::Reward Jigsaw::faceReward() {
    int& face = rewardIndex();
    if (face < 0 || face >= kFaces) return {};
    int item = rewardItems()[face];
    if (item == kItemPiece && getPieceCount() >= kPieces) {
        face = kCoinsFace;
        item = kItemCoins;
    }
    if (item == kItemCoins) return {kItemCoins, kCoins};
    return {item, 1};
}

bool Jigsaw::isConvertDue() {
    const int face = rewardIndex();
    return face >= 0 && face < kFaces && rewardItems()[face] == kItemPiece && getPieceCount() >= kPieces &&
           !isConvertShown();
}

int Jigsaw::placePiece(int start) {
    // Brings negative starts into range too: -3 becomes 13.
    const int s = ((start % kPieces) + kPieces) % kPieces;
    for (int i = 0; i < kPieces; ++i) {
        const int c = (s + i) % kPieces;
        if (!isPieceOwned(c)) {
            setPieceOwned(c, true);
            return c;
        }
    }
    return -1;
}

int Jigsaw::drawPiece() { return placePiece(randInt() % kPieces); }

// The count must match exactly, so 5 pieces find a milestone and 6 find none.
const Jigsaw::Milestone* Jigsaw::milestoneAt(int pieces) {
    for (const Milestone& m : kMilestones)
        if (m.pieces == pieces) return &m;
    return nullptr;
}

Jigsaw::Claim Jigsaw::claim() {
    Claim c;
    if (state().claimed) return c;
    c.reward = faceReward();
    // Leaves before the claimed flag is set, so a missing face does not use up the claim.
    if (c.reward.item < 0) return c;
    state().claimed = true;
    if (c.reward.item == kItemPiece) {
        c.piece = drawPiece();
        // Counted after the piece is placed: going from 4 pieces to 5 finds the first milestone.
        if (c.piece >= 0) c.milestone = milestoneAt(getPieceCount());
    }
    return c;
}

void Jigsaw::show3dDice() { postNotice(notice::show_3d_dice); }
void Jigsaw::show2dDice() { postNotice(notice::show_2d_dice); }

std::array<float, 3> Jigsaw::endRotation(int face) {
    static const std::array<float, 3> rotations[kFaces] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0},
                                                           {0, 270, 0}, {0, 0, 270}, {0, 0, 90}};
    return rotations[std::clamp(face, 0, kFaces - 1)];
}

}  // namespace peaks::tickets
