#pragma once
#include <array>
#include <vector>

namespace peaks::tickets {

// The jigsaw: a one-day event of the calendar. Won levels give tickets, ten make two dice when
// its screen opens, and a roll of the die pays a reward or places one of the picture's 16
// pieces; the 5th, 11th and 16th piece pay a milestone. The whole state is one 21-field record,
// so the icon, the won panel, the shop and the guides use it with no screen open.
class Jigsaw {
public:
    static constexpr int kWindow = 86400;
    static constexpr int kPieces = 16;
    static constexpr int kFaces = 6;
    static constexpr int kPerConvert = 10;   // tickets per conversion step
    static constexpr int kDicePerConvert = 2;
    static constexpr int kCoinsFace = 1;
    static constexpr int kCoins = 2000;       // what a coins face pays
    static constexpr int kItemCoins = 11;
    static constexpr int kItemPiece = 35;
    enum Field : int { kTickets = 0, kDice = 1, kFace = 2, kFirstPiece = 3, kConvertShown = 19, kGuideStep = 20, kFields = 21 };

    static int getLeftTime();
    static bool isRunning() { return getLeftTime() > 0; }
    static void setEndTime(int end);
    // A new run: two dice, no tickets, no pieces; the guide step carries over.
    static void reset();

    static int ticket();
    static void addTicket(int n);
    static int dice();
    static void addDice(int n);
    static int getDieFace();
    static void setDieFace(int face);
    static bool isPieceOwned(int k);
    static void setPieceOwned(int k, bool owned);
    static int getPieceCount();
    static bool isConvertShown();
    static void setConvertShown(bool shown);
    static int getGuideStep();
    static void setGuideStep(int step);
    // The dice the icon and the panel promise: one per ten tickets (the screen gives two).
    static int promisedDice() { return dice() + ticket() / kPerConvert; }

    // The screen's opening: every ten tickets become two dice.
    static void convertTickets();

    // The face of each reward and what it pays.
    static const std::array<int, kFaces>& rewardItems();
    // The face of the last roll since the screen opened; -1 before one.
    static int& rewardIndex();
    // A throw: spends a die and draws its face. With no die it is refused (-1) and nothing changes.
    static int roll();

    struct Reward {
        int item = -1;    // kItemPiece for a piece
        int amount = 0;
    };
    // What the last rolled face pays now: a piece face with the picture whole pays the coins face.
    static Reward faceReward();
    // Whether the last roll should open the once-a-run convert notice instead of the result.
    static bool isConvertDue();

    // Places the first missing piece at or after start (wrapping); -1 when the picture is whole.
    static int placePiece(int start);
    // Places a piece from a random start.
    static int drawPiece();

    struct Milestone {
        int pieces = 0;
        bool chest = false;   // the chest popup for two rewards, else the three-reward popup
        std::vector<std::array<int, 2>> rewards;  // (item, count)
    };
    // The milestone a count of placed pieces reaches, or null.
    static const Milestone* milestoneAt(int pieces);

    struct Claim {
        Reward reward;
        int piece = -1;                        // the piece placed, for a piece face
        const Milestone* milestone = nullptr;  // the milestone that piece reached
    };
    // Claims the last rolled face once. A piece is placed in the model whether or not the screen
    // is still there to show it, and the milestone follows the model's count. Other rewards are
    // the caller's to pay (its flight grants on arrival). Nothing for no roll or a second claim.
    static Claim claim();

    // The screen shows the 3D die again (a popup over it closed), or its 2D picture.
    static void show3dDice();
    static void show2dDice();

    // The rotation (x, y, z degrees) at which the 3D die shows a face.
    static std::array<float, 3> endRotation(int face);
};

}  // namespace peaks::tickets
