/*
 * Composes an SVG text for each level of each chain in a fixed table and returns them with their
 * names; nothing is written to disk here. The public function walks the table and calls the
 * picture builder once per level. The builder turns the level's place in its chain into a few
 * numbers (scale, opacity, rim) and appends elements from back to front, because SVG paints in
 * document order. The builder doesn't check its chain index or level, so both must come from the
 * table.
 */
#include "MergeArt.h"

#include <cmath>
#include <cstdio>

namespace mergeart {

namespace {

constexpr int kSize = 130;
constexpr const char* kInk = "#3b2414";

// A row's position is part of the output: it becomes the type number in the picture names, so a
// row inserted or moved renames the pictures of the rows after it. The two colours are the upper
// and lower ends of the emblem's gradient. Elements of the shape that set no fill or stroke take
// them from the group around them, which lets the same text serve as shadow and as emblem.
struct Chain {
    const char* name;
    int maxLevel;
    const char* top;
    const char* bottom;
    const char* shape;  // drawn in a 100 x 100 box centred on (50, 50)
};

// The shapes are simple silhouettes with a detail or two, readable at 60 px.
const Chain kChains[] = {
    {"sand", 7, "#ffe27a", "#f0a21e",
     "<path d='M12,74 Q50,14 88,74 Z'/><path d='M30,60 Q50,40 70,60' fill='none' stroke-width='2.5'/>"},
    {"chair", 8, "#6cc4ff", "#2a6ed8",
     "<path d='M26,22 L48,70 L78,70 L80,60 L54,60 L36,20 Z'/><path d='M48,70 L38,86 M74,70 L82,86' fill='none'/>"},
    {"coconut", 10, "#d08a4a", "#8a4a1e",
     "<circle cx='50' cy='54' r='30'/><circle cx='42' cy='46' r='4' fill='#3b2414'/><circle cx='58' cy='46' r='4' fill='#3b2414'/>"
     "<circle cx='50' cy='60' r='4' fill='#3b2414'/>"},
    {"flower", 10, "#ff9ccf", "#e0468c",
     "<circle cx='50' cy='26' r='15'/><circle cx='73' cy='43' r='15'/><circle cx='64' cy='70' r='15'/>"
     "<circle cx='36' cy='70' r='15'/><circle cx='27' cy='43' r='15'/><circle cx='50' cy='50' r='12' fill='#ffe27a'/>"},
    {"food", 11, "#ffb86a", "#e0621e",
     "<path d='M18,48 Q18,20 50,20 Q82,20 82,48 Z'/><rect x='16' y='52' width='68' height='10' rx='5' fill='#8fe05a'/>"
     "<path d='M18,66 L82,66 Q82,82 66,82 L34,82 Q18,82 18,66 Z'/>"},
    {"building", 12, "#ff7a5c", "#d8322a",
     "<path d='M14,50 L50,18 L86,50 Z'/><rect x='24' y='50' width='52' height='36' fill='#fff8e8'/>"
     "<rect x='43' y='64' width='14' height='22' fill='#d08a4a'/>"},
    {"vacation", 14, "#6ee8d8", "#1e9e94",
     "<rect x='16' y='34' width='68' height='48' rx='8'/><path d='M38,34 L38,22 L62,22 L62,34' fill='none' stroke-width='5'/>"
     "<path d='M16,52 L84,52' fill='none' stroke='#ffe27a' stroke-width='5'/>"},
    {"tasty", 14, "#ff9ccf", "#e0468c",
     "<path d='M32,50 L50,90 L68,50 Z' fill='#d08a4a'/><circle cx='40' cy='42' r='15'/><circle cx='60' cy='42' r='15'/>"
     "<circle cx='50' cy='28' r='15'/>"},
    {"shell", 11, "#fff8e8", "#f6e2c0",
     "<path d='M50,84 L14,44 Q50,2 86,44 Z'/><path d='M50,84 L32,30 M50,84 L50,22 M50,84 L68,30' fill='none' stroke-width='2.5'/>"},
    {"apparel", 13, "#d09cff", "#7a3ed8",
     "<path d='M34,18 L14,30 L22,48 L32,44 L32,84 L68,84 L68,44 L78,48 L86,30 L66,18 Q50,30 34,18 Z'/>"},
    {"swimring", 9, "#ff7a5c", "#d8322a",
     "<circle cx='50' cy='50' r='34'/><circle cx='50' cy='50' r='15' fill='#6cc4ff'/>"
     "<path d='M50,16 L50,35 M50,65 L50,84 M16,50 L35,50 M65,50 L84,50' fill='none' stroke='#fff8e8' stroke-width='8'/>"},
    {"seaside", 14, "#6cc4ff", "#2a6ed8",
     "<path d='M50,14 L50,66 L20,66 Z' fill='#fff8e8'/><path d='M54,24 L54,66 L78,66 Z' fill='#fff8e8'/>"
     "<path d='M14,70 L86,70 L74,86 L26,86 Z'/>"},
    {"treasure", 15, "#ffe27a", "#f0a21e",
     "<path d='M50,86 L14,40 L30,18 L70,18 L86,40 Z'/><path d='M14,40 L86,40 M30,18 L50,86 L70,18' fill='none' stroke-width='2.5'/>"},
    {"adventure", 16, "#8fe05a", "#3c9e2c",
     "<circle cx='50' cy='50' r='34'/><path d='M50,20 L58,50 L50,80 L42,50 Z' fill='#ff7a5c'/>"
     "<circle cx='50' cy='50' r='5' fill='#fff8e8'/>"},
    {"magicstone", 3, "#d09cff", "#7a3ed8",
     "<path d='M50,12 L76,40 L66,86 L34,86 L24,40 Z'/><path d='M24,40 L76,40 M50,12 L42,40 L50,86 L58,40 Z' fill='none' stroke-width='2.5'/>"},
};

// Two decimals are enough on a 130 unit canvas and keep the text short.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

// Level runs from 1 to the chain's maxLevel; other values would push the scale and opacity out of
// their range.
std::string picture(int chainIndex, int level) {
    const Chain& c = kChains[chainIndex];
    // Runs from 0 at level 1 to 1 at the last level: level 4 of 7 gives 3 / 6 = 0.5. A chain of
    // one level would divide by zero, so it counts as complete.
    const double step = c.maxLevel > 1 ? static_cast<double>(level - 1) / (c.maxLevel - 1) : 1.0;
    // Strictly past the half: with 7 levels gold starts at level 4 (8 > 7), with 8 levels at level
    // 5, since 8 > 8 fails.
    const bool gold = level * 2 > c.maxLevel;
    const bool top = level == c.maxLevel;
    // The emblem grows from 58 % to 100 % of its box as the level climbs.
    const double scale = (0.58 + 0.42 * step) * 0.9;
    // Puts the middle of the scaled 100 unit box, (50, 50), on the canvas centre (65, 65). At the
    // last level the scale is 0.9 and the offset 20; at level 1 they are 0.522 and 38.9.
    const double offset = 65 - 50 * scale;
    std::string s = "<svg xmlns='http://www.w3.org/2000/svg' width='130' height='130' viewBox='0 0 130 130'>";
    // The ids f and g are what the url(#f) and url(#g) fills below refer to, so they must change
    // together.
    s += "<defs><linearGradient id='f' x1='0' y1='0' x2='0' y2='1'><stop offset='0' stop-color='" + std::string(c.top) +
         "'/><stop offset='1' stop-color='" + c.bottom + "'/></linearGradient>";
    s += "<radialGradient id='g'><stop offset='0' stop-color='#fff8e8' stop-opacity='0.9'/><stop offset='1' stop-color='#ffe27a' "
         "stop-opacity='0'/></radialGradient></defs>";
    // The ground disc fills in with the level: pale low, deep and ringed high.
    const double ground = 0.18 + 0.5 * step;
    // The glow goes under the disc. Its radius of 64 against the disc's 54 leaves a halo that
    // fades out near the canvas edge.
    if (top) s += "<circle cx='65' cy='65' r='64' fill='url(#g)'/>";
    s += "<circle cx='65' cy='68' r='54' fill='#000' fill-opacity='0.22'/>";
    s += "<circle cx='65' cy='65' r='54' fill='" + std::string(c.bottom) + "' fill-opacity='" + num(ground) + "' stroke='" +
         (gold ? "#f0a21e" : "#fff8e8") + "' stroke-width='" + (gold ? "6" : "3") + "'/>";
    // The emblem's shadow: the same shape three units lower, drawn first so that the emblem covers
    // most of it.
    s += "<g transform='translate(" + num(offset) + "," + num(offset + 3) + ") scale(" + num(scale) +
         ")' fill='#000' fill-opacity='0.22' stroke='none'>" + c.shape + "</g>";
    // The group's scale also multiplies the stroke, so the width is divided by it first: at 0.9 it
    // is written as 3.33 and drawn as 3. Stroke widths set inside a shape still shrink with the
    // emblem.
    s += "<g transform='translate(" + num(offset) + "," + num(offset) + ") scale(" + num(scale) + ")' fill='url(#f)' stroke='" +
         kInk + "' stroke-width='" + num(3.0 / scale) + "' stroke-linejoin='round' stroke-linecap='round'>" + c.shape + "</g>";
    // A highlight up and to the left of the centre. Its position and radii use the same scale, so
    // it stays on the same spot of the emblem at each level.
    s += "<ellipse cx='" + num(65 - 14 * scale) + "' cy='" + num(65 - 28 * scale) + "' rx='" + num(16 * scale) + "' ry='" +
         num(7 * scale) + "' fill='#fff' fill-opacity='0.3'/>";
    // One gem per level along the lower rim, so neighbouring levels differ at a glance.
    const double pi = 3.14159265358979;
    for (int i = 0; i < level; ++i) {
        // SVG's y runs down, so pi / 2 is the lowest point of the rim. Gems sit 10 degrees apart
        // and are centred there: level 3 gives 80, 90 and 100 degrees, running from right to left.
        // The longest chain, 16 levels, spans 15 to 165 degrees and so stays on the lower half.
        const double a = pi / 2 + (i - (level - 1) / 2.0) * (pi / 18);
        const double x = 65 + std::cos(a) * 54, y = 65 + std::sin(a) * 54;
        s += "<circle cx='" + num(x) + "' cy='" + num(y) + "' r='4.5' fill='" + (gold ? "#ffe27a" : "#fff8e8") + "' stroke='" + kInk +
             "' stroke-width='1.5'/>";
    }
    // The star at the upper right comes last, so it lies over the disc and its rim.
    if (top) {
        s += "<path d='M102,12 L106,24 L118,28 L106,32 L102,44 L98,32 L86,28 L98,24 Z' fill='#ffe27a' stroke='" + std::string(kInk) +
             "' stroke-width='1.5'/>";
    }
    s += "</svg>\n";
    return s;
}

}  // namespace

std::vector<Picture> mergePictures() {
    std::vector<Picture> out;
    int type = 1;
    // The type counts from 1 while the index counts from 0, so the first name is
    // traveller/cheap/1_sand1.
    for (int i = 0; i < static_cast<int>(sizeof kChains / sizeof kChains[0]); ++i, ++type)
        for (int level = 1; level <= kChains[i].maxLevel; ++level)
            out.push_back({"traveller/cheap/" + std::to_string(type) + "_" + kChains[i].name + std::to_string(level), picture(i, level)});
    return out;
}

}  // namespace mergeart
