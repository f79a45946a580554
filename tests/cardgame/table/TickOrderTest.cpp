// The order in which the marks of the table tick on a move, heard through their sounds: on a play
// the countdowns, the two-faced cards' turn, sandglasses, snow and suns card by card, medusas, then
// bombs and drifts card by card; on a draw the turn and the countdowns at once, bombs and drifts
// when the drawn card lands on cards. Covered marks do not tick, except snow.
#include <memory>
#include <string>
#include <vector>

#include "cardgame/cards/NodeCard.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "names/SoundNames.h"
#include "support/GameNamespaces.h"
#include "support/SpecialTableFixture.h"

namespace {

using specialtable::card;
using specialtable::desk;

// The sounds of the ticks and of the two-faced cards' turn, under the names the test prints.
const struct {
    SoundName sound;
    const char* tick;
} kTickSounds[] = {
    {sfx::browser_accessiblequickly_lis_statement, "countdown"},
    {sfx::browser_accessiblequickly_gro_poi, "two faces"},
    {sfx::browser_accessiblequickly_par_re_direction, "sandglass"},
    {sfx::browser_accessiblequickly_enc_process, "sandglass out"},
    {sfx::browser_accessiblequickly_imp_uneasy, "snow"},
    {sfx::browser_accessiblequickly_bos_examination, "sun"},
    {sfx::browser_accessiblequickly_fox_truck, "medusa"},
    {sfx::browser_accessiblequickly_unl_define, "bomb"},
    {sfx::browser_accessiblequickly_gla_canadian, "drift"},
};

// Every mark on a free card, in table order the reverse of the tick order where it can be: the
// free 5 (1) that plays on the waste's 4, then a bomb, a drift, a medusa, a sun, snow, a sandglass,
// a two-faced card and a countdown.
std::string everyMark() {
    return desk({card(1, 0, 4, -450, 150), card(2, 1, 9, -340, 150, ",\"b\":3"), card(3, 2, 9, -230, 150, ",\"var\":1"),
                 card(4, 3, 9, -120, 150, ",\"st\":3"), card(5, 26, -1, -10, 150, ",\"sn\":3"),
                 card(6, 0, 9, 100, 150, ",\"sf\":3"), card(7, 1, 9, 210, 150, ",\"s\":3"), card(8, 30, -1, 320, 150),
                 card(9, 2, 9, 430, 150, ",\"h\":3")});
}

struct TickOrderCase {
    const char* name;
    std::string desk;
    int tapped;  // the table card tapped; 0 for the stock
    std::vector<std::string> ticks;
};

class TickOrder : public SpecialTable, public ::testing::WithParamInterface<TickOrderCase> {
protected:
    void SetUp() override {
        SpecialTable::SetUp();
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        audio_ = backend.get();
        engine::AudioEngine::setBackend(std::move(backend));
    }
    // The ticks heard since sound `from`, in order.
    std::vector<std::string> ticksSince(size_t from) const {
        std::vector<std::string> out;
        const auto& sounds = audio_->sounds();
        for (size_t i = from; i < sounds.size(); ++i)
            for (const auto& t : kTickSounds)
                if (sounds[i].path == "computational/" + std::string(t.sound.text) + ".ogg") out.push_back(t.tick);
        return out;
    }
    engine::SilentAudioBackend* audio_ = nullptr;
};

TEST_P(TickOrder, MarksTickInTheirOrder) {
    const TickOrderCase& c = GetParam();
    LayerCardTable* t = play(c.desk);
    ASSERT_NE(t, nullptr);
    const size_t from = audio_->sounds().size();
    press(t, c.tapped == 0 ? stockNodes(t).front() : cardById(t, c.tapped));
    seconds(0.5f);
    EXPECT_EQ(ticksSince(from), c.ticks) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Moves, TickOrder,
    ::testing::Values(
        TickOrderCase{"play", everyMark(), 1,
                      {"countdown", "two faces", "sun", "snow", "sandglass", "medusa", "bomb", "drift"}},
        TickOrderCase{"draw", everyMark(), 0, {"two faces", "countdown", "bomb", "drift"}},
        // The 5 lies on a countdown, a bomb and a sandglass: uncovered by the play, they tick in it.
        TickOrderCase{"play_uncovering_marks",
                      desk({card(1, 0, 4, 0, 150), card(2, 1, 9, -120, 0, ",\"h\":3,\"o\":[1]"),
                            card(3, 2, 9, 0, 0, ",\"b\":3,\"o\":[1]"), card(4, 3, 9, 120, 0, ",\"s\":3,\"o\":[1]")}),
                      1, {"countdown", "sandglass", "bomb"}},
        // The 5 plays from a 9 that still lies on the marks: only the snow under it melts.
        TickOrderCase{"covered_marks",
                      desk({card(1, 0, 4, -300, 150), card(2, 2, 9, 100, 150), card(3, 1, 9, 0, 0, ",\"h\":3,\"o\":[2]"),
                            card(4, 3, 9, 100, 0, ",\"b\":3,\"s\":3,\"st\":3,\"var\":1,\"o\":[2]"),
                            card(5, 0, 9, 200, 0, ",\"sf\":3,\"o\":[2]")}),
                      1, {"snow"}},
        // A wheat card spends the only waste card: the draw that follows ticks the countdown, and no
        // bomb, since the drawn card lands on an empty waste.
        TickOrderCase{"spend_of_the_last_waste_card",
                      desk({card(1, 0, 4, -300, 150, ",\"l\":1"), card(2, 1, 9, 0, 150, ",\"h\":3"),
                            card(3, 2, 9, 300, 150, ",\"b\":3")}),
                      1, {"countdown"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
