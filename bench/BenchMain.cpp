// Runs every benchmark, then prints the table of figures the engine is judged by: each one a
// ratio of two benchmarks of this run, or a figure a benchmark reports, beside its goal.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// Benchmark runs flow through a reporter into a map keyed by benchmark name, and the table is
// worked out from that map once the runs are over. A row holds no number of its own: it carries a
// function that looks its benchmarks up by name and returns an empty optional when something it
// needs is absent, which is printed as "not run". The names in the rows must therefore match the
// keys the reporter builds, function name plus "/" and arguments, letter for letter. Times are
// turned into milliseconds on the way in, so the lookups can compare benchmarks that report in
// different units.
struct Result {
    // Of the rows, just those that go through seconds() read this; the other times come from cpuMs
    // or from a counter.
    double ms = 0;     // real time of one iteration
    // What ratio() divides, and what the snapshot and skeleton rows read directly.
    double cpuMs = 0;  // processor time of one iteration
    // Keyed by the name the benchmark gave the counter, in whatever unit it chose: nothing here
    // converts it, so a row's unit must agree with the benchmark that sets it.
    std::map<std::string, double> counters;
    std::string label;  // what a benchmark says in words (the session: its slowest frame's scene)
};
using Results = std::map<std::string, Result>;

// One line of the table. Measuring is kept as a function because the rows are set up without any
// results and are asked for their value only when the table is printed.
struct Row {
    // Points at a string literal, so it needs no owner. It is printed inside a Markdown cell,
    // where a "|" would split the row, and it shares a 255-character line with the numbers and
    // units.
    const char* figure;
    // Takes the whole result map, not one entry, so that a row can combine several benchmarks. An
    // empty return means "no value", which is kept apart from a measured 0.
    std::function<std::optional<double>(const Results&)> measure;
    const char* unit;
    // In the row's own unit. Zero is a real goal, as in the rows that count allocating frames;
    // kNoGoal is what marks a row without one.
    double goal;
    // True when smaller is better and the goal is a ceiling; false makes it a floor, as for levels
    // per second. It has no effect on a row with kNoGoal.
    bool atMost;
};

// Of processor time: both sides run on this one thread, and on a shared machine the time
// others take would otherwise fall on whichever side ran while they did.
std::optional<double> ratio(const Results& r, const std::string& a, const std::string& b) {
    auto x = r.find(a), y = r.find(b);
    // Both sides must have run, and the divisor must be above zero, or the row has no value. With
    // 3 ms for a and 2 ms for b the result is 1.5; the unit cancels out.
    if (x == r.end() || y == r.end() || y->second.cpuMs <= 0) return std::nullopt;
    return x->second.cpuMs / y->second.cpuMs;
}

// Looks up a figure the benchmark worked out itself, such as its slowest frame, which the time of
// an iteration can't tell.
std::optional<double> counter(const Results& r, const std::string& name, const std::string& key) {
    auto x = r.find(name);
    if (x == r.end()) return std::nullopt;
    auto c = x->second.counters.find(key);
    // A counter that isn't there must not read as 0: a row with the goal "at most 0" would then
    // count as met though nothing was measured.
    if (c == x->second.counters.end()) return std::nullopt;
    return c->second;
}

// Uses real time, unlike ratio(), and turns milliseconds into seconds: 250 ms gives 0.25.
std::optional<double> seconds(const Results& r, const std::string& name) {
    auto x = r.find(name);
    if (x == r.end()) return std::nullopt;
    return x->second.ms / 1000;
}

// A figure printed for what it tells, with nothing to meet.
constexpr double kNoGoal = -1;

// The table is built on the first call and shared after that. Its order is the order of printing,
// and it matters to the wording: rows that say "the same" or "that deal" lean on the rows above
// them, so a new row must not be put between such a pair. A misspelt benchmark or counter name
// raises no error; the row just prints "not run".
const std::vector<Row>& rows() {
    static const std::vector<Row> table = {
        {"10,000 nodes, 3-action sequence, one frame, vs the flat loop",
         [](const Results& r) { return ratio(r, "BM_NodeActions/10000", "BM_FlatBaseline/10000"); }, "x", 2, true},
        {"the same with the null renderer's draw pass",
         [](const Results& r) { return ratio(r, "BM_NodeActionsDrawn/10000", "BM_FlatBaseline/10000"); }, "x", 3, true},
        {"first frame of a 60-card level's deal (after the scene change)",
         [](const Results& r) { return counter(r, "BM_DealStart/0", "first_frame_ms"); }, "ms", 0.5, true},
        {"the same with special cards",
         [](const Results& r) { return counter(r, "BM_DealStart/1", "first_frame_ms"); }, "ms", 0.5, true},
        {"one frame of the deal of a 60-card level, mean",
         [](const Results& r) { return counter(r, "BM_DealFrames", "mean_frame_ms"); }, "ms", 0.5, true},
        {"the slowest frame of that deal",
         [](const Results& r) { return counter(r, "BM_DealFrames", "slowest_frame_ms"); }, "ms", 0.5, true},
        {"one frame of that level's win cascade, mean",
         [](const Results& r) { return counter(r, "BM_WinCascadeFrames", "mean_frame_ms"); }, "ms", 0.5, true},
        {"the slowest frame of that cascade",
         [](const Results& r) { return counter(r, "BM_WinCascadeFrames", "slowest_frame_ms"); }, "ms", 0.5, true},
        {"building that scene (made and entered)",
         [](const Results& r) { return counter(r, "BM_DealStart/0", "build_ms"); }, "ms", 3, true},
        {"level load (read, unscramble, parse, model) vs a bare cJSON parse",
         [](const Results& r) { return ratio(r, "BM_LevelLoad", "BM_LevelParse"); }, "x", 1.5, true},
        {"all level files loaded", [](const Results& r) { return seconds(r, "BM_AllLevels"); }, "s", 0.3, true},
        {"peaks --autoplay 1-200", [](const Results& r) { return counter(r, "BM_Autoplay", "levels_per_s"); },
         "levels/s", 60, false},
        {"peak memory of that run", [](const Results& r) { return counter(r, "BM_Autoplay", "peak_mib"); }, "MiB",
         64, true},
        {"start-up to the first frame, headless, fresh store (slowest run)",
         [](const Results& r) { return counter(r, "BM_StartUp", "slowest_ms"); }, "ms", 100, true},
        {"one frame of a volcano eruption (mean over the eruption)",
         [](const Results& r) { return counter(r, "BM_SpecialCardFrame/0", "frame_ms"); }, "ms", 0.5, true},
        {"one frame of a magnet pull (mean over the pull)",
         [](const Results& r) { return counter(r, "BM_SpecialCardFrame/1", "frame_ms"); }, "ms", 0.5, true},
        {"frames of that deal that allocated, once running (per deal)",
         [](const Results& r) { return counter(r, "BM_DealFrames", "allocating_frames"); }, "frames", 0, true},
        {"frames of that cascade that allocated, once running (per cascade)",
         [](const Results& r) { return counter(r, "BM_WinCascadeFrames", "allocating_frames"); }, "frames", 0, true},
        {"frames of the volcano eruption that allocated, once running",
         [](const Results& r) { return counter(r, "BM_SpecialCardFrame/0", "allocating_frames"); }, "frames", 0, true},
        {"frames of the magnet pull that allocated, once running",
         [](const Results& r) { return counter(r, "BM_SpecialCardFrame/1", "allocating_frames"); }, "frames", 0, true},
        {"the same, the first time in the process: deal",
         [](const Results& r) { return counter(r, "BM_DealFrames", "first_allocating_frames"); },
         "frames", kNoGoal, true},
        {"the same, the first time: cascade",
         [](const Results& r) { return counter(r, "BM_WinCascadeFrames", "first_allocating_frames"); },
         "frames", kNoGoal, true},
        {"the same, the first time: volcano",
         [](const Results& r) { return counter(r, "BM_SpecialCardFrame/0", "first_allocating_frames"); },
         "frames", kNoGoal, true},
        {"the same, the first time: magnet",
         [](const Results& r) { return counter(r, "BM_SpecialCardFrame/1", "first_allocating_frames"); },
         "frames", kNoGoal, true},
        {"the dream dash board's opening frame (built, entered, drawn)",
         [](const Results& r) { return counter(r, "BM_DreamDashOpening", "opening_ms"); }, "ms", 4, true},
        {"the slowest frame of a dream dash move (dice, jumps, money flights), with the draw pass",
         [](const Results& r) { return counter(r, "BM_DreamDashMove", "slowest_frame_ms"); }, "ms", 0.5, true},
        {"a frame of that move, mean",
         [](const Results& r) { return counter(r, "BM_DreamDashMove", "mean_frame_ms"); }, "ms", kNoGoal, true},
        {"the dream dash level map's opening frame (built, entered, drawn)",
         [](const Results& r) { return counter(r, "BM_DreamDashMapOpening", "opening_ms"); }, "ms", 4, true},
        {"the slowest frame of the map's first two seconds, with the draw pass",
         [](const Results& r) { return counter(r, "BM_DreamDashMapOpening", "busiest_ms"); }, "ms", 0.5, true},
        {"one physics step of a jackpot board (60 bodies, moving parts)",
         [](const Results& r) { return counter(r, "BM_PhysicsJackpotStep", "step_ms"); }, "ms", 0.2, true},
        {"a frame of 100 headless jackpot drops (world, moving parts, board rules)",
         [](const Results& r) { return counter(r, "BM_JackpotDrops", "frame_ms"); }, "ms", 0.3, true},
        {"heap allocations a frame while a jackpot ball falls",
         [](const Results& r) { return counter(r, "BM_JackpotDrops", "allocations_per_frame"); }, "allocations", 0,
         true},
        {"the jackpot scene's opening frame (built, entered, drawn)",
         [](const Results& r) { return counter(r, "BM_JackpotSceneOpen", "opening_frame_ms"); }, "ms", 4, true},
        {"the jackpot scene's busiest frame of a drop and its result, drawn",
         [](const Results& r) { return counter(r, "BM_JackpotSceneDrop", "busiest_frame_ms"); }, "ms", 0.5, true},
        {"one physics step of a run-game map (about 300 bodies, scrolling)",
         [](const Results& r) { return counter(r, "BM_PhysicsRunMapStep", "step_ms"); }, "ms", 0.2, true},
        {"a snapshot of a full scene (drawn into a texture, made a sprite)",
         [](const Results& r) {
             // This row takes the processor time of one iteration directly, so it needs its own
             // check that the benchmark ran.
             auto x = r.find("BM_SceneSnapshot");
             // The value is wrapped in an optional by hand because the two branches of ?: need a
             // common type, and std::nullopt and a plain double have none.
             return x == r.end() ? std::nullopt : std::optional<double>(x->second.cpuMs);
         },
         "ms", 2, true},
        {"a model node's draw, in sprites of a 10,000-sprite frame",
         [](const Results& r) {
             // Expresses one draw in units of another: the model pass is divided by the pass the
             // figure takes as 10,000 sprites, then scaled back up to single sprites. At 0.02 ms
             // against 8 ms the ratio is 0.0025, which makes 25 sprites, within the goal of 50.
             const std::optional<double> perTenThousand = ratio(r, "BM_ModelDrawPass", "BM_SpritesDrawPass");
             return perTenThousand ? std::optional<double>(*perTenThousand * 10000) : std::nullopt;
         },
         "sprites", 50, true},
        {"a guide's frame (level 501's medusa pair lit), slowest, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_GuideFrame/0", "slowest_frame_ms"); }, "ms", 1, true},
        {"the same with the software renderer's pixels",
         [](const Results& r) { return counter(r, "BM_GuideFrame/1", "slowest_frame_ms"); }, "ms", 1, true},
        {"home to level through the router, slowest frame of every entry, the first included",
         [](const Results& r) { return counter(r, "BM_HomeToLevel/0", "slowest_frame_ms"); }, "ms", 3, true},
        {"the same with the software renderer's pixels",
         [](const Results& r) { return counter(r, "BM_HomeToLevel/1", "slowest_frame_ms"); }, "ms", 3, true},
        {"one 1280 x 720 frame in software: the clear alone",
         [](const Results& r) { return counter(r, "BM_FullScreenPixels/0", "frame_ms"); }, "ms", kNoGoal, true},
        {"the same with an opaque picture of the screen's size; and a translucent fill over it",
         [](const Results& r) {
             // The fill is never timed alone. The frame with picture and fill, less the frame with
             // the picture, leaves its cost: 2.0 ms less 1.2 ms gives 0.8 ms.
             const auto copy = counter(r, "BM_FullScreenPixels/1", "frame_ms");
             const auto fill = counter(r, "BM_FullScreenPixels/2", "frame_ms");
             // The test asks whether both values exist, not whether they are nonzero. One frame
             // without the other gives no figure.
             return copy && fill ? std::optional<double>(*fill - *copy) : std::nullopt;
         },
         "ms for the fill", kNoGoal, true},
        {"a table's frame in software (felt, 64 cards, a dim strip), mean",
         [](const Results& r) { return counter(r, "BM_FullScreenPixels/4", "frame_ms"); }, "ms", kNoGoal, true},
        {"allocations of the frames that build the next screen ahead and open it",
         [](const Results& r) { return counter(r, "BM_WinCascadeFrames", "opening_allocations"); }, "", kNoGoal, true},
        {"opening the run game on its busiest map (scene made, entered, first frame), slowest",
         [](const Results& r) { return counter(r, "BM_RunGameOpen", "open_ms"); }, "ms", 4, true},
        {"a running frame of that map with physics and the draw pass, mean",
         [](const Results& r) { return counter(r, "BM_RunGameFrames", "mean_frame_ms"); }, "ms", 0.5, true},
        {"heap allocations a running frame of that map (only at banana pickups: the flight, the count's text)",
         [](const Results& r) { return counter(r, "BM_RunGameFrames", "allocations_per_frame"); }, "", kNoGoal, true},
        {"the frame that replaces a played 60-card table by the next level's, slowest",
         [](const Results& r) { return counter(r, "BM_TableReplace", "slowest_frame_ms"); }, "ms", 0.5, true},
        {"the frame that shows the won layer, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_WonLayerFrames/0", "opening_frame_ms"); }, "ms", 0.5, true},
        {"the slowest frame from the cascade's start until the won layer has shown a second",
         [](const Results& r) { return counter(r, "BM_WonLayerFrames/0", "slowest_frame_ms"); }, "ms", 0.5, true},
        {"the same with the software renderer's pixels",
         [](const Results& r) { return counter(r, "BM_WonLayerFrames/1", "slowest_frame_ms"); }, "ms", kNoGoal, true},
        {"a scripted session (20 levels from home and back, every home layer), slowest frame",
         [](const Results& r) { return counter(r, "BM_ScriptedSession", "slowest_frame_ms"); }, "ms", 4, true},
        {"the same, 99th percentile",
         [](const Results& r) { return counter(r, "BM_ScriptedSession", "p99_frame_ms"); }, "ms", 0.5, true},
        {"the slowest opening frame of a layer a feature declared on home (the build included)",
         [](const Results& r) { return counter(r, "BM_ScriptedSession", "layer_opening_ms"); }, "ms", 4, true},
        {"the slowest frame of such a layer once open (its first second)",
         [](const Results& r) { return counter(r, "BM_ScriptedSession", "layer_shown_ms"); }, "ms", 0.5, true},
        {"the merge scene's opening frame, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_MergeOpening", "opening_frame_ms"); }, "ms", 4, true},
        {"a full merge board dragged while a chest's items fly, slowest frame, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_MergeDragWithTrain", "slowest_frame_ms"); }, "ms", 0.5, true},
        {"the same, mean frame",
         [](const Results& r) { return counter(r, "BM_MergeDragWithTrain", "mean_frame_ms"); }, "ms", 0.3, true},
        {"allocations per frame of that drag once the flights run",
         [](const Results& r) { return counter(r, "BM_MergeDragWithTrain", "allocations_per_frame"); }, "", 0, true},
        {"the merge orders popup's opening frame, seven orders, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_MergeOrdersOpening", "opening_frame_ms"); }, "ms", 4, true},
        {"the merge orders popup's delivery frame, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_MergeOrdersOpening", "delivery_frame_ms"); }, "ms", 0.5, true},
        {"the farm pass's opening frame after home warmed its texts, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/0/1", "opening_frame_ms"); }, "ms", 4, true},
        {"the same opened cold, the first in the process",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/0/0", "opening_frame_ms"); }, "ms", kNoGoal, true},
        {"the monthly quest's opening frame after home warmed its texts, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/1/1", "opening_frame_ms"); }, "ms", 4, true},
        {"the same opened cold, the first in the process",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/1/0", "opening_frame_ms"); }, "ms", kNoGoal, true},
        {"the tournament's opening frame after home warmed its texts, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/2/1", "opening_frame_ms"); }, "ms", 4, true},
        {"the same opened cold, the first in the process",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/2/0", "opening_frame_ms"); }, "ms", kNoGoal, true},
        {"the dream dash board's opening frame after home warmed its texts, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/3/1", "opening_frame_ms"); }, "ms", 4, true},
        {"the same opened cold, the first in the process",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/3/0", "opening_frame_ms"); }, "ms", kNoGoal, true},
        {"the car race's opening frame after home warmed its texts, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/4/1", "opening_frame_ms"); }, "ms", 4, true},
        {"the same opened cold, the first in the process",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/4/0", "opening_frame_ms"); }, "ms", kNoGoal, true},
        {"the shell climb's opening frame after home warmed its texts, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/5/1", "opening_frame_ms"); }, "ms", 4, true},
        {"the same opened cold, the first in the process",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/5/0", "opening_frame_ms"); }, "ms", kNoGoal, true},
        {"the jigsaw's opening frame after home warmed its texts, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/6/1", "opening_frame_ms"); }, "ms", 4, true},
        {"the same opened cold, the first in the process",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/6/0", "opening_frame_ms"); }, "ms", kNoGoal, true},
        {"the wish wheel's opening frame after home warmed its texts, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/7/1", "opening_frame_ms"); }, "ms", 4, true},
        {"the same opened cold, the first in the process",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/7/0", "opening_frame_ms"); }, "ms", kNoGoal, true},
        {"the Asia journey board's opening frame after home warmed its texts, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/8/1", "opening_frame_ms"); }, "ms", 4, true},
        {"the same opened cold, the first in the process",
         [](const Results& r) { return counter(r, "BM_WarmedScreenOpening/8/0", "opening_frame_ms"); }, "ms", kNoGoal, true},
        {"a skeleton node made again from a file the engine read before (the dice's), processor time",
         [](const Results& r) {
             // Processor time again, here multiplied by 1000 because the row is in microseconds:
             // 0.04 ms prints as 40 us.
             auto x = r.find("BM_SkeletonAgain");
             return x == r.end() ? std::nullopt : std::optional<double>(x->second.cpuMs * 1000);
         },
         "us", kNoGoal, true},
        {"the slowest idle frame while those texts were warmed",
         [](const Results& r) {
             // Starts empty rather than at 0, so that the row can still say "not run" when none of
             // the screens gave a value.
             std::optional<double> slowest;
             // Walks screens 0 to 8, the same indices as the warmed rows above, with "/1" picking
             // the warmed variant. A screen added to those rows needs this bound raised too, or
             // its idle frames stay out of the maximum.
             for (int i = 0; i < 9; ++i)
                 if (auto v = counter(r, "BM_WarmedScreenOpening/" + std::to_string(i) + "/1", "slowest_idle_frame_ms"))
                     slowest = std::max(slowest.value_or(0), *v);
             // The largest value found, with absent screens passed over: 0.2, nothing and 0.6 give
             // 0.6.
             return slowest;
         },
         "ms", kNoGoal, true},
        {"the Asia journey board opened by the popup queue on the home after a won level, opening frame, null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_QueueOpenedBoard/1", "opening_frame_ms"); }, "ms", 4, true},
        {"the same with no idle frame before home (the journey started on that visit)",
         [](const Results& r) { return counter(r, "BM_QueueOpenedBoard/0", "opening_frame_ms"); }, "ms", kNoGoal, true},
        {"the frame that shows the won layer after a win with an empty stock (no cascade), null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_WonLayerNoCascade/0", "opening_frame_ms"); }, "ms", 0.5, true},
        {"the slowest frame of that layer's first second",
         [](const Results& r) { return counter(r, "BM_WonLayerNoCascade/0", "slowest_shown_frame_ms"); }, "ms", 0.5, true},
        {"the slowest frame of the last plays before it, where the layer is built ahead",
         [](const Results& r) { return counter(r, "BM_WonLayerNoCascade/0", "slowest_last_plays_frame_ms"); }, "ms", kNoGoal, true},
        {"the offer of more cards over a card table, opening frame (the first in the process included), null renderer's draw pass",
         [](const Results& r) { return counter(r, "BM_EndLayerOpening/0", "opening_frame_ms"); }, "ms", 4, true},
        {"the quit popup over a card table, opening frame",
         [](const Results& r) { return counter(r, "BM_EndLayerOpening/1", "opening_frame_ms"); }, "ms", 4, true},
        {"the lost layer, opening frame",
         [](const Results& r) { return counter(r, "BM_EndLayerOpening/2", "opening_frame_ms"); }, "ms", 4, true},
        {"the slowest frame of the lost layer's first second",
         [](const Results& r) { return counter(r, "BM_EndLayerOpening/2", "slowest_shown_frame_ms"); }, "ms", kNoGoal, true},
    };
    return table;
}

// Adds the collecting of results to the library's console output. One instance has to serve every
// pass of the run, since printTable() sees only what this object was handed.
class TableReporter : public benchmark::ConsoleReporter {
public:
    explicit TableReporter(OutputOptions options) : ConsoleReporter(options) {}

    // The library calls this as benchmarks finish, and may hand over the repetitions of one
    // benchmark and their aggregates in separate calls. What must be remembered between them
    // therefore lives in members.
    void ReportRuns(const std::vector<Run>& runs) override {
        // Keeps the usual console lines; without this call only the final table would appear.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // With repetitions the median stands for the figure; otherwise the one run does.
            const bool median = r.run_type == Run::RT_Aggregate && r.aggregate_name == "median";
            // The mean, the deviation and the other aggregates share their benchmark's run name,
            // so they would overwrite its entry if they got past this line. A run that ended in an
            // error stores nothing.
            if (r.error_occurred || (r.run_type == Run::RT_Aggregate && !median)) continue;
            // The key is made from the function name and the arguments alone. The full printed
            // name can carry more: a benchmark registered with Arg(0) and Iterations(3) shows as
            // "BM_QueueOpenedBoard/0/iterations:3" but is stored as "BM_QueueOpenedBoard/0", the
            // form the rows use.
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += "/" + r.run_name.args;
            // Once a median is stored, a later plain run of the same name may not replace it.
            // Among plain runs with no median the last one wins.
            if (!median && results_.count(name) && medianSeen_.count(name)) continue;
            if (median) medianSeen_[name] = true;
            // Creates the entry on first sight and reuses it afterwards, so a median arriving
            // after its repetitions overwrites their values in place.
            Result& out = results_[name];
            // The adjusted time is already per iteration and in the run's own unit, which is why a
            // factor for that unit is all it needs: 250 in microseconds becomes 0.25 ms.
            out.ms = r.GetAdjustedRealTime() * toMs(r.time_unit);
            out.cpuMs = r.GetAdjustedCPUTime() * toMs(r.time_unit);
            // Written key by key over what is there: a counter present in the new run replaces the
            // old value, and one that is missing from it keeps the earlier one.
            for (const auto& [key, c] : r.counters) out.counters[key] = c.value;
            out.label = r.report_label;
        }
    }

    // To be called after the last benchmark has run, as the rows are measured here from what has
    // been collected. The output is a Markdown table followed by the labels.
    void printTable() {
        auto& os = GetOutputStream();
        // The leading line break leaves a blank line after the console output, which Markdown
        // needs to see the table as a block of its own.
        os << "\n| Figure | Measured | Goal | Met |\n|---|---|---|---|\n";
        for (const Row& row : rows()) {
            const std::optional<double> v = row.measure(results_);
            char line[256];
            // Comparing doubles with == holds here because the rows copy this very constant and no
            // arithmetic touches it. This case comes first so that -1 is never printed or judged
            // as a goal.
            if (row.goal == kNoGoal) {
                // %.3g keeps three significant digits, so 0.48712 prints as 0.487 and 12345 as
                // 1.23e+04. The cells for the goal and the verdict stay empty but must be there to
                // keep the columns in line.
                if (v) std::snprintf(line, sizeof line, "| %s | %.3g %s | | |\n", row.figure, *v, row.unit);
                else std::snprintf(line, sizeof line, "| %s | not run | | |\n", row.figure);
            } else if (!v) {
                // The goal is still shown when there is no measurement, with the verdict left
                // blank: a benchmark that didn't run has neither met nor missed it.
                std::snprintf(line, sizeof line, "| %s | not run | %s %.4g %s | |\n", row.figure,
                              row.atMost ? "at most" : "at least", row.goal, row.unit);
            } else {
                // Judged on the unrounded value, with equality counting as met. A frame of 0.5004
                // ms against "at most 0.5" prints as 0.5 and still says NO.
                const bool met = row.atMost ? *v <= row.goal : *v >= row.goal;
                std::snprintf(line, sizeof line, "| %s | %.3g %s | %s %.4g %s | %s |\n", row.figure, *v, row.unit,
                              row.atMost ? "at most" : "at least", row.goal, row.unit, met ? "yes" : "NO");
            }
            os << line;
        }
        // Text can't go in the number columns, so labels follow below the table, in the map's
        // order by name; benchmarks without one are passed over.
        for (const auto& [name, result] : results_)
            if (!result.label.empty()) os << name << ": " << result.label << "\n";
    }

private:
    // The factor that turns one of the given unit into milliseconds: 500,000 ns times 1e-6 is 0.5
    // ms. Seconds take the default branch, times 1000.
    static double toMs(benchmark::TimeUnit u) {
        switch (u) {
            case benchmark::kNanosecond: return 1e-6;
            case benchmark::kMicrosecond: return 1e-3;
            case benchmark::kMillisecond: return 1;
            default: return 1e3;
        }
    }
    // Filled by ReportRuns() across all passes and read by printTable(); no entry is ever removed.
    Results results_;
    // Used as a set: only true is ever stored, and the presence of the name is what gets tested.
    std::map<std::string, bool> medianSeen_;
};

}  // namespace

// The exit status tells whether the arguments were understood, not whether the goals were met; a
// missed goal shows only as NO in the table.
int main(int argc, char** argv) {
    // Takes the library's own flags out of argv, so whatever is left for the next line to find is
    // a mistake in the command, and the program stops before anything runs.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // On a terminal the defaults add colour to the tabular layout. Output sent to a file or a pipe
    // gets the layout without the colour codes, which would otherwise end up in the text.
    TableReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                 : benchmark::ConsoleReporter::OO_Tabular);
    // Has a value only after Initialize() has read the flags.
    const std::string filter = benchmark::GetBenchmarkFilter();
    // The three spellings of "everything". Just then is the run split in two, since a pass given
    // its own pattern no longer goes by the filter from the command line.
    if (filter.empty() || filter == "." || filter == "all") {
        // The program's runs go first, while this process is small: a child's peak memory
        // starts from the size of the process that started it.
        const std::string program = "^BM_(Autoplay|StartUp)";
        // The pattern is tied to the start of the name but not to its end, so it also takes
        // variants with arguments or an iteration count after the name.
        benchmark::RunSpecifiedBenchmarks(&reporter, program);
        // A leading "-" makes the library run what does not match. With the same pattern in both
        // calls each benchmark falls into exactly one pass, so changing the pattern can't drop one
        // or run it twice.
        benchmark::RunSpecifiedBenchmarks(&reporter, "-" + program);
    } else {
        // One pass with the filter as given. Rows whose benchmarks it leaves out print "not run",
        // and a ratio needs both of its benchmarks selected.
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    reporter.printTable();
    benchmark::Shutdown();
    return 0;
}
