/*
 * Composes the card faces, icons, dice, counters and effects as SVG text, one self-contained
 * document per picture. Small helpers emit single elements, larger ones join them into a body, and
 * the body is wrapped with its gradients into a document and stored under a frame name. SVG paints
 * in text order, so the order of concatenation is the stacking order. Gradients are referred to by
 * id, so whoever uses a url(#...) fill must also pass the matching definition into the same
 * document.
 */
#include "CardArt.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "Palette.h"
#include "Svg.h"

namespace cardart {

using svg::num;

namespace {

const char* const kRanks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Suits 0 and 1 are red, 2 and 3 black: hearts, diamonds, clubs, spades.
std::string suitColor(int suit) { return suit < 2 ? kRed : kInk; }

// The extra text is pasted into the tag as raw attributes, so it must be complete name="value"
// pairs; the other element helpers that take it work the same way.
std::string rect(double x, double y, double w, double h, double r, const std::string& fill,
                 const std::string& extra = "") {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" rx=\"" + num(r) + "\" fill=\"" + fill + "\" " + extra + "/>\n";
}

std::string circle(double cx, double cy, double r, const std::string& fill, const std::string& extra = "") {
    return "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\" fill=\"" + fill + "\" " +
           extra + "/>\n";
}

std::string ellipse(double cx, double cy, double rx, double ry, const std::string& fill) {
    return "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
           "\" fill=\"" + fill + "\"/>\n";
}

std::string poly(const std::string& points, const std::string& fill, const std::string& extra = "") {
    return "<polygon points=\"" + points + "\" fill=\"" + fill + "\" " + extra + "/>\n";
}

// Text with a dark outline under it, as every label on a coloured ground is set.
std::string outlined(const std::string& s, double cx, double cy, double size, const std::string& fill,
                     double outline) {
    // An SVG stroke is centred on the glyph edge, so only half of the outline shows outside the
    // letter: a width of 4 leaves a 2 pixel border. Round joins keep sharp letter corners from
    // growing spikes.
    const std::string stroke = "stroke=\"" + std::string(kShadow) + "\" stroke-width=\"" + num(outline) +
                               "\" stroke-linejoin=\"round\"";
    // The stroked copy goes first; the plain copy on top hides the inner half of the stroke, so
    // the letters keep their full weight.
    return svg::text(s, cx, cy, size, kShadow, false, stroke) + svg::text(s, cx, cy, size, fill);
}

std::string card(const std::string& body, const std::string& faceFill = "url(#face)",
                 const std::string& defs = "") {
    // The "face" gradient is defined in each card, even when faceFill names another one; a
    // different fill needs its definition in defs.
    const std::string face = svg::vertical("face", "#ffffff", "#f8f6f2");
    // The rim is no stroke but a full-size rectangle that the face covers except for 1.25 pixels
    // on each side (1.75 - 0.5).
    return svg::document(kCardW, kCardH,
                         rect(0.5, 0.5, kCardW - 1, kCardH - 1, 8, kRim) +
                             rect(1.75, 1.75, kCardW - 3.5, kCardH - 3.5, 6.5, faceFill) + body,
                         face + defs);
}

// Special cards: a coloured face in the gradient of the card's colour, a picture, a word at the foot.
std::string special(const std::string& top, const std::string& bottom, const std::string& label,
                    const std::string& picture, const std::string& defs = "") {
    const std::string frame =
        rect(6, 6, kCardW - 12, kCardH - 12, 4, "none", "stroke=\"#ffffff\" stroke-opacity=\"0.6\" stroke-width=\"1\"");
    // The highlight's coordinates are fixed numbers for a card 89 wide (87 is 2 pixels short of
    // the right edge), so they do not follow a change of kCardW.
    const std::string gloss =
        "<path d=\"M2,10 Q2,2 10,2 L79,2 Q87,2 87,10 L87,40 Q44,56 2,40 Z\" fill=\"#ffffff\" fill-opacity=\"0.16\"/>\n";
    // A count ("+3") is drawn; a name is a word, which pictures do not carry.
    const bool word = std::any_of(label.begin(), label.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
    // One letter anywhere in the label suppresses the text: "WILD" draws nothing, while "+3" has
    // no letters and is drawn.
    const std::string count = word ? "" : outlined(label, kCardW / 2.0, 114, 16, "#ffffff", 3);
    // The gloss lies over the picture, so the shine covers it too, but the count comes last and
    // stays clear. The "sp" gradient made here is what the face fill refers to.
    return card(frame + picture + gloss + count, "url(#sp)", svg::vertical("sp", top, bottom) + defs);
}

std::string cardBack() {
    // The tile draws only its top and left lines; repetition closes the grid, and the 45 degree
    // turn makes it diagonal.
    const std::string pattern =
        "<pattern id=\"lattice\" width=\"10\" height=\"10\" patternUnits=\"userSpaceOnUse\" "
        "patternTransform=\"rotate(45)\"><rect width=\"10\" height=\"10\" fill=\"" + std::string(kBackBase) +
        "\"/><path d=\"M0,0 L10,0 M0,0 L0,10\" stroke=\"" + std::string(kBackLine) +
        "\" stroke-width=\"3\"/></pattern>";
    const double cx = kCardW / 2.0, cy = kCardH / 2.0;
    // Painted from the bottom up: lattice, white frame, a plain disc that clears the lattice, then
    // the gold spade. The spade's stroke width is in units of its outline, so 0.08 at a half-size
    // of 10.5 comes out as 0.84 pixels.
    return card(rect(5, 5, kCardW - 10, kCardH - 10, 5, "url(#lattice)") +
                    rect(9.5, 9.5, kCardW - 19, kCardH - 19, 3, "none", "stroke=\"#ffffff\" stroke-width=\"1.2\"") +
                    circle(cx, cy, 18, kBackBase, "stroke=\"#ffffff\" stroke-width=\"1.6\"") +
                    svg::suit(3, cx, cy + 0.5, 10.5, kGold, "stroke=\"#a87810\" stroke-width=\"0.08\""),
                "#ffffff", pattern);
}

std::string anyNumberFace(int suit) {
    const std::string ink = suitColor(suit);
    // The small suits sit at (17, 19) and, mirrored through the card's centre, at (72, 116), both
    // upright. The star must precede the big suit, which lies on it.
    return card(rect(6, 6, kCardW - 12, kCardH - 12, 4, "none", "stroke=\"" + ink + "\" stroke-width=\"1.2\"") +
                svg::suit(suit, 17, 19, 7, ink) + svg::suit(suit, kCardW - 17, kCardH - 19, 7, ink) +
                svg::star(44.5, 60, 34, 16, 8, "#ffecaa") + svg::suit(suit, 44.5, 60, 22, ink));
}

// One font size for every rank, the narrow cut so that "10" keeps the weight of the others.
std::string rank(int w, int h, double size, int r, const std::string& ink) {
    // Index 9 is "10", the only rank with two characters; at size 29 its letters move together by
    // 0.87 pixels.
    const std::string spacing = r == 9 ? "letter-spacing=\"" + num(-size * 0.03) + "\"" : "";
    return svg::document(w, h, svg::text(kRanks[r], w / 2.0, h / 2.0, size, ink, true, spacing));
}

std::string suitIcon(int suit, int size, bool whiteRim) {
    const double m = size / 2.0;
    const std::string rim = whiteRim ? "stroke=\"#ffffff\" stroke-width=\"" + num(2.2 / (m - 2.5)) +
                                           "\" stroke-linejoin=\"round\""
                                     : "";
    return svg::document(size, size, svg::suit(suit, m, m, whiteRim ? m - 2.5 : m - 1, suitColor(suit), rim));
}

std::string pointIcon(int suit) {
    const std::string glowColor = suit < 2 ? "#ff786e" : "#96aaff";
    // The white border is a larger suit (8.5) under the coloured one (7), not a stroke; the glow
    // behind fades to nothing at the picture's edge.
    return svg::document(24, 24,
                         circle(12, 12, 12, "url(#g)") + svg::suit(suit, 12, 12, 8.5, "#ffffff") +
                             svg::suit(suit, 12, 12, 7, suitColor(suit)),
                         svg::glow("g", glowColor, 0.75));
}

std::string stockCount(int n) {
    // Two digits drop from size 30 to 24 so that they fit the same 44 pixel square.
    return svg::document(44, 44, outlined(std::to_string(n), 22, 22, n > 9 ? 24 : 30, kGold, 4));
}

// Pips are added in groups: the centre for odd values, one diagonal from 2, the other from 4, the
// middle row's sides for 6. Five gives 1 + 2 + 2 and six gives 2 + 2 + 2. Values must be 1 to 6.
std::string dieFace(int value) {
    std::string pips;
    const double lo = 12, mid = 22, hi = 32;
    auto pip = [&pips](double x, double y) { pips += circle(x, y, 4, "#ffffff"); };
    if (value % 2 == 1) pip(mid, mid);
    if (value >= 2) pip(lo, lo), pip(hi, hi);
    if (value >= 4) pip(hi, lo), pip(lo, hi);
    if (value == 6) pip(lo, mid), pip(hi, mid);
    return svg::document(44, 44, rect(1, 1, 42, 42, 9, "#960e18") + rect(2.5, 2.5, 39, 39, 7.5, "url(#d)") + pips,
                         svg::vertical("d", "#f0545a", "#c8202a"));
}

// The corners are listed in order round the outline in a -1..1 square, then scaled by r and moved
// to the centre; reordering them would make the outline cross itself.
std::string rockPoints(double cx, double cy, double r) {
    const double p[7][2] = {{-1, -0.2}, {-0.55, -0.9}, {0.3, -1}, {1, -0.35}, {0.85, 0.6}, {0.1, 1}, {-0.75, 0.75}};
    std::string s;
    for (auto& q : p) s += num(cx + q[0] * r) + "," + num(cy + q[1] * r) + " ";
    return s;
}

std::string rockBody(double cx, double cy, double r, bool molten) {
    std::string s = poly(rockPoints(cx, cy, r), molten ? "#46281f" : "#60606a",
                         "stroke=\"#201410\" stroke-width=\"1.5\" stroke-linejoin=\"round\"") +
                    poly(rockPoints(cx - 0.15 * r, cy - 0.2 * r, 0.55 * r), molten ? "#6e3c28" : "#9696a0");
    if (molten)
        s += "<path d=\"M" + num(cx - 0.5 * r) + "," + num(cy + 0.1 * r) + " L" + num(cx + 0.1 * r) + "," +
             num(cy - 0.1 * r) + " L" + num(cx + 0.45 * r) + "," + num(cy + 0.45 * r) +
             "\" stroke=\"#ff8c1e\" stroke-width=\"" + num(r / 10) + "\" fill=\"none\" stroke-linecap=\"round\"/>\n" +
             circle(cx + 0.4 * r, cy - 0.45 * r, r / 7, "#ffc83c");
    return s;
}

// The horseshoe opens downwards. Its outer arc of radius 22 spans x 6 to 50 and the inner one of
// radius 10 spans 18 to 38, which leaves legs 12 wide; the two grey tips match that width and
// cover the legs from y 40 to 50.
std::string magnet(const std::string& body) {
    return svg::document(
        56, 56,
        "<path d=\"M6,50 L6,26 A22,22 0 0 1 50,26 L50,50 L38,50 L38,26 A10,10 0 0 0 18,26 L18,50 Z\" fill=\"" +
            body + "\" stroke=\"" + std::string(kShadow) + "\" stroke-width=\"1.5\" stroke-linejoin=\"round\"/>\n" +
            rect(6, 40, 12, 10, 1, "#d2d6de") + rect(38, 40, 12, 10, 1, "#d2d6de") +
            "<path d=\"M11,26 A17,17 0 0 1 24,10\" stroke=\"#ffffff\" stroke-opacity=\"0.45\" stroke-width=\"3\" "
            "fill=\"none\" stroke-linecap=\"round\"/>\n");
}

// The first star is a half-transparent shadow, 2 pixels lower and slightly larger. The second is
// filled from "gold", so each card that uses this must pass kGoldDefs.
std::string wildStar() {
    return svg::star(44.5, 57, 31, 14, 5, kShadow, "fill-opacity=\"0.5\"") +
           svg::star(44.5, 55, 30, 13.5, 5, "url(#gold)", "stroke=\"#b07a10\" stroke-width=\"1.2\"");
}

// Built during static initialisation, so cardPictures() must not run from another file's static
// initialiser.
const std::string kGoldDefs = svg::vertical("gold", "#fff2a0", "#ffb81e");

}  // namespace

std::vector<Picture> cardPictures() {
    std::vector<Picture> out;
    auto add = [&out](const std::string& name, std::string text) { out.push_back({name, std::move(text)}); };
    const double cx = kCardW / 2.0;

    add("card_face", card(""));
    add("card_back", cardBack());
    // Numbering differs by name: the three type names count from 1, match and poker_front from 0.
    // Suit 0 yields type_1, type1, corner_type_1, match0 and poker_front0.
    for (int suit = 0; suit < 4; ++suit) {
        const std::string n = std::to_string(suit + 1);
        add("type_" + n, suitIcon(suit, 34, false));
        add("type" + n, suitIcon(suit, 30, true));
        add("corner_type_" + n, suitIcon(suit, 14, false));
        add("match" + std::to_string(suit), pointIcon(suit));
        add("poker_front" + std::to_string(suit), anyNumberFace(suit));
    }
    // Names count from 1 while the rank table counts from 0: red_1 shows "A", red_10 shows "10"
    // and red_13 shows "K".
    for (int r = 0; r < 13; ++r) {
        const std::string n = std::to_string(r + 1);
        // Both corners show the rank at the size it is drawn, so no edge is resampled.
        add("red_" + n, rank(32, 37, 29, r, kRed));
        add("black_" + n, rank(32, 37, 29, r, kInk));
        add("minired_" + n, rank(32, 37, 29, r, kRed));
        add("miniblack_" + n, rank(32, 37, 29, r, kInk));
    }
    for (int n = 1; n <= 20; ++n) add("num" + std::to_string(n), stockCount(n));
    for (int v = 1; v <= 6; ++v) add("redice" + std::to_string(v), dieFace(v));

    add("rock_authentication", svg::document(40, 40, rockBody(20, 20, 17, true)));
    add("rock_specification", svg::document(40, 40, rockBody(20, 20, 17, false)));
    add("rock_fat", svg::document(44, 32, ellipse(22, 16, 21, 15, "#785032") + ellipse(22, 17, 17, 12, "#281c14")));
    // The id "g" recurs in several pictures without a clash because each is a document of its own.
    add("popular/eval_pick",
        svg::document(160, 160,
                      circle(80, 80, 80, "url(#g)") + svg::star(80, 80, 64, 14, 8, "#fffff0", "fill-opacity=\"0.65\""),
                      svg::glow("g", "#ffe278")));
    add("magnet_red", magnet(kRed));
    add("magnet_black", magnet(kInk));
    add("magnet_glow", svg::document(72, 72, circle(36, 36, 36, "url(#g)"), svg::glow("g", "#fff08c")));

    add("card_wild", special("#7846c8", "#286ed2", "WILD", wildStar(), kGoldDefs));
    // Suits 0 and 1 are the red pair, so this card shows hearts and diamonds; the black one below
    // uses 2 and 3.
    add("card_wild_red", special("#ec4646", "#a0141e", "WILD",
                                 wildStar() + svg::suit(0, 20, 22, 8, "#ffffff") +
                                     svg::suit(1, kCardW - 20, 22, 8, "#ffffff"),
                                 kGoldDefs));
    add("card_wild_black", special("#50505c", "#18181e", "WILD",
                                   wildStar() + svg::suit(2, 20, 22, 8, "#ffffff") +
                                       svg::suit(3, kCardW - 20, 22, 8, "#ffffff"),
                                   kGoldDefs));
    // The lava shares the crater edge from (34, 46) to (55, 46) with the mountain and must be
    // painted after it.
    add("card_volcano",
        special("#ffaa50", "#96321e", "VOLCANO",
                poly("12,96 34,46 55,46 77,96", "#64402c", "stroke=\"#3a2418\" stroke-width=\"1.5\"") +
                    poly("34,46 55,46 51,58 45,52 39,59", "#ff5a14") + circle(38, 34, 6, "#ff9a1e") +
                    circle(48, 27, 8, "#ffb43c") + circle(57, 35, 5, "#ff9a1e")));
    add("card_magnet_red", special("#ffc8c8", "#dc5a5a", "MAGNET", circle(cx, 56, 30, "#ffffff", "fill-opacity=\"0.35\"")));
    add("card_magnet_black",
        special("#c8c8d2", "#5a5a68", "MAGNET", circle(cx, 56, 30, "#ffffff", "fill-opacity=\"0.35\"")));
    {
        std::string fan;
        // Each card turns about its own centre: the pivot's y of 58 is 37 plus half of 42. The
        // angles are -18, 0 and 18 degrees, the centres 14 pixels apart, and the last card lies on
        // top.
        for (int i = 0; i < 3; ++i)
            fan += "<g transform=\"rotate(" + num(-18 + 18 * i) + " " + num(cx + (i - 1) * 14) + " 58)\">" +
                   rect(cx + (i - 1) * 14 - 13, 37, 26, 42, 4, "#ffffff", "stroke=\"" + std::string(kRim) + "\"") +
                   "</g>\n";
        add("card_add3", special("#6ec85a", "#1e7832", "+3", fan));
    }
    {
        std::string stack;
        for (int i = 0; i < 3; ++i)
            stack += rect(25 + i * 4, 30 + i * 5, 32, 46, 4, "#ffffff", "stroke=\"" + std::string(kRim) + "\"");
        add("card_add_num", special("#50c8c8", "#146e82", "ADD", stack));
    }
    {
        // The shadow is 2 pixels wider than the die on either side and reaches 6 below it. The
        // die's centre is 31 + 22 = 53, the y from which the pips are placed.
        std::string die = rect(cx - 24, 33, 48, 48, 9, kShadow, "fill-opacity=\"0.5\"") +
                          rect(cx - 22, 31, 44, 44, 8, "#ffffff", "stroke=\"#501e96\" stroke-width=\"1.5\"");
        // Naming std::pair for the first element fixes the list's type, so the rest can be bare
        // braces.
        for (auto [x, y] : {std::pair{-11, -11}, {11, 11}, {0, 0}, {11, -11}, {-11, 11}})
            die += circle(cx + x, 53 + y, 4, "#501e96");
        add("wind_pane", special("#aa64e6", "#501e96", "DICE", die));
    }
    add("card_mole", special("#96dc6e", "#3c8c32", "MOLE", ellipse(cx, 84, 30, 14, "#78502c") + ellipse(cx, 82, 18, 7, "#342216")));
    add("card_mole_remove", special("#aad2fa", "#5a8cc8", "ROCK", rockBody(cx, 58, 24, false)));
    {
        std::string mill = poly(num(cx - 4) + ",56 " + num(cx + 4) + ",56 " + num(cx + 7) + ",98 " + num(cx - 7) + ",98",
                                "#96643c", "stroke=\"#5a3a20\"");
        for (int i = 0; i < 4; ++i) {
            // Blades are a quarter turn apart, each a triangle from the hub to radius 30 at angle
            // a and radius 26 at b. For i = 0, a is 0.35 radians, which puts the tip about 28.2
            // right of and 10.3 below the hub.
            const double a = M_PI / 2 * i + 0.35, b = a + 0.5;
            mill += poly(num(cx) + ",52 " + num(cx + 30 * std::cos(a)) + "," + num(52 + 30 * std::sin(a)) + " " +
                             num(cx + 26 * std::cos(b)) + "," + num(52 + 26 * std::sin(b)),
                         "#ffffff", "stroke=\"#6e9ac0\" stroke-linejoin=\"round\"");
        }
        // The hub cap comes last to hide the point where the blades meet.
        add("card_windmill", special("#c8ebff", "#6eb4e6", "WIND", mill + circle(cx, 52, 4, "#c83c3c")));
    }
    for (int red = 0; red < 2; ++red) {
        // The ellipse has the same half-width, 24, as the cup's top edge, so it closes the
        // opening.
        const std::string cup =
            poly(num(cx - 24) + ",34 " + num(cx + 24) + ",34 " + num(cx + 16) + ",92 " + num(cx - 16) + ",92",
                 "#ffffff", "fill-opacity=\"0.88\" stroke=\"#9aa8b8\"") +
            ellipse(cx, 34, 24, 6, "#e6ecf5");
        add(red ? "card_tumbler_red" : "card_tumbler_black",
            red ? special("#f05a5a", "#96141e", "CUP", cup) : special("#5a5a68", "#18181e", "CUP", cup));
    }
    // The body overlaps the neck from y 42 to 48 to join them; the stopper and the lighter
    // contents are painted over both.
    add("card_bottle", special("#dcf5f0", "#78beb4", "BOTTLE",
                               rect(cx - 7, 22, 14, 26, 2, "#5aa06e") + rect(cx - 20, 42, 40, 54, 12, "#5aa06e", "stroke=\"#2e6a40\"") +
                                   rect(cx - 8, 18, 16, 8, 2, "#aa6e3c") + rect(cx - 16, 62, 32, 30, 9, "#96dcaa")));
    // The disc, stroke included, reaches 20.75, inside the star's inner radius of 22, so a pale
    // band stays visible between the rays.
    add("card_sunny", special("#ffe678", "#fa9628", "SUN",
                              svg::star(cx, 56, 36, 22, 12, "#fffabe") + circle(cx, 56, 20, "#ffb414", "stroke=\"#e07800\" stroke-width=\"1.5\"")));
    return out;
}

}  // namespace cardart
