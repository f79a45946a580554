#include "CardArt.h"

#include <cmath>
#include <string>

namespace cardart {

using namespace shape;

namespace {

const Color kRed = rgb(204, 24, 36);
const Color kBlack = rgb(30, 30, 38);
const Color kWhite = rgb(255, 255, 255);
const Color kBorder = rgb(150, 150, 162);
const Color kGold = rgb(255, 206, 58);
const Color kShadow = rgb(40, 24, 12);
const Color kBackBase = rgb(28, 62, 150);
const Color kBackLine = rgb(86, 136, 224);

const char* const kRanks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};

// Suits 0 and 1 are red, 2 and 3 black: hearts, diamonds, clubs, spades.
Color suitColor(int suit) { return suit < 2 ? kRed : kBlack; }

// Suit outlines in the unit square, y pointing down.
Shape suitUnit(int suit) {
    switch (suit) {
        case 0:
            return unite({circle(-0.48f, -0.38f, 0.5f), circle(0.48f, -0.38f, 0.5f),
                          polygon({{-0.96f, -0.24f}, {0.0f, -0.2f}, {0.96f, -0.24f}, {0.0f, 0.92f}})});
        case 1:
            return polygon({{0.0f, -0.98f}, {0.74f, 0.0f}, {0.0f, 0.98f}, {-0.74f, 0.0f}});
        case 2:
            return unite({circle(0.0f, -0.48f, 0.4f), circle(-0.47f, 0.12f, 0.4f), circle(0.47f, 0.12f, 0.4f),
                          circle(0.0f, -0.02f, 0.26f),
                          polygon({{0.0f, -0.1f}, {0.32f, 0.96f}, {-0.32f, 0.96f}})});
        default:
            return unite({circle(-0.46f, 0.18f, 0.46f), circle(0.46f, 0.18f, 0.46f),
                          polygon({{-0.9f, 0.06f}, {0.0f, -0.98f}, {0.9f, 0.06f}, {0.0f, 0.3f}}),
                          polygon({{0.0f, 0.1f}, {0.3f, 0.96f}, {-0.3f, 0.96f}})});
    }
}

Shape suitAt(int suit, float cx, float cy, float half) { return place(suitUnit(suit), cx, cy, half); }

Shape rotatedRect(float cx, float cy, float w, float h, float degrees) {
    float a = degrees * 3.14159265f / 180.0f, c = std::cos(a), s = std::sin(a);
    std::vector<Point> pts;
    for (auto [dx, dy] : {Point{-w / 2, -h / 2}, Point{w / 2, -h / 2}, Point{w / 2, h / 2}, Point{-w / 2, h / 2}})
        pts.emplace_back(cx + dx * c - dy * s, cy + dx * s + dy * c);
    return polygon(std::move(pts));
}

auto vertical(Color top, Color bottom, float y0, float y1) {
    return [=](float, float y) { return mix(top, bottom, std::clamp((y - y0) / (y1 - y0), 0.0f, 1.0f)); };
}

// A blank card: grey rim round a rounded face of the given paint.
Canvas blankCard(const std::function<Color(float, float)>& face) {
    Canvas c(kCardW, kCardH);
    c.fill(roundRect(0, 0, kCardW, kCardH, 8), kBorder);
    c.fill(roundRect(1.5f, 1.5f, kCardW - 3, kCardH - 3, 6.5f), face);
    return c;
}

Canvas blankCard(Color face) {
    return blankCard([face](float, float) { return face; });
}

// Special cards: a coloured face, a picture, a word at the foot.
Canvas specialCard(const TextPainter& text, Color top, Color bottom, const std::string& label) {
    Canvas c = blankCard(vertical(top, bottom, 0, kCardH));
    c.fill(ring(roundRect(6, 6, kCardW - 12, kCardH - 12, 4), 0.8f), rgb(255, 255, 255, 150));
    text.draw(c, label, 10, 106, kCardW - 20, 17, kWhite, 2.0f, kShadow);
    return c;
}

Canvas cardFace() { return blankCard(kWhite); }

Canvas cardBack() {
    Canvas c = blankCard(kWhite);
    // Diagonal lattice, lines about 1.6 px wide on a 10 px pitch.
    auto lattice = [](float x, float y) {
        const float pitch = 10.0f;
        float u = (x + y) / pitch, v = (x - y) / pitch;
        float du = std::abs(u - std::round(u)), dv = std::abs(v - std::round(v));
        float dist = std::min(du, dv) * pitch / 1.41421f;
        return mix(kBackLine, kBackBase, std::clamp(dist - 0.8f + 0.5f, 0.0f, 1.0f));
    };
    c.fill(roundRect(5, 5, kCardW - 10, kCardH - 10, 5), lattice);
    c.fill(ring(roundRect(9, 9, kCardW - 18, kCardH - 18, 3), 0.9f), kWhite);
    c.fill(circle(44.5f, 67.5f, 17), kBackBase);
    c.fill(ring(circle(44.5f, 67.5f, 17), 1.2f), kWhite);
    c.fill(suitAt(3, 44.5f, 67.5f, 10), kGold);
    return c;
}

// The "any number" face of a suit.
Canvas anyNumberFace(const TextPainter& text, int suit) {
    Color ink = suitColor(suit);
    Canvas c = blankCard(kWhite);
    c.fill(ring(roundRect(6, 6, kCardW - 12, kCardH - 12, 4), 1.2f), ink);
    c.fill(suitAt(suit, 17, 19, 7), ink);
    c.fill(suitAt(suit, kCardW - 17, kCardH - 19, 7), ink);
    c.fill(star(44.5f, 60, 34, 16, 8), rgb(255, 236, 170));
    c.fill(suitAt(suit, 44.5f, 60, 22), ink);
    text.draw(c, "ANY", 18, 100, kCardW - 36, 14, ink);
    return c;
}

Canvas numberGlyph(const TextPainter& text, int w, int h, const std::string& rank, Color ink) {
    Canvas c(w, h);
    // "10" is the one wide rank; it is squeezed rather than shrunk so all ranks stand equally tall.
    text.draw(c, rank, 1, 1, w - 2.0f, h - 2.0f, ink, 0.0f, ink, 0.55f);
    return c;
}

Canvas suitIcon(int suit, int size, bool whiteRim) {
    Canvas c(size, size);
    float m = size / 2.0f;
    if (whiteRim) c.fill(suitAt(suit, m, m, m - 1), kWhite);
    c.fill(suitAt(suit, m, m, whiteRim ? m - 3 : m - 1), suitColor(suit));
    return c;
}

Canvas pointIcon(int suit) {
    const int size = 24;
    Canvas c(size, size);
    Color glow = suit < 2 ? rgb(255, 120, 110) : rgb(150, 170, 255);
    c.fill(circle(12, 12, 12), [glow](float x, float y) {
        Color g = glow;
        g.a = 0.7f * std::max(0.0f, 1.0f - std::hypot(x - 12, y - 12) / 12);
        return g;
    });
    c.fill(suitAt(suit, 12, 12, 8.5f), kWhite);
    c.fill(suitAt(suit, 12, 12, 7), suitColor(suit));
    return c;
}

Canvas stockCount(const TextPainter& text, int n) {
    Canvas c(44, 44);
    text.draw(c, std::to_string(n), 2, 5, 40, 34, kGold, 3.0f, kShadow);
    return c;
}

Canvas dieFace(int value) {
    Canvas c(44, 44);
    c.fill(roundRect(1, 1, 42, 42, 9), rgb(150, 14, 24));
    c.fill(roundRect(2.5f, 2.5f, 39, 39, 7.5f), rgb(222, 40, 46));
    const float lo = 12, mid = 22, hi = 32;
    std::vector<Point> pips;
    auto pip = [&pips](float x, float y) { pips.emplace_back(x, y); };
    if (value % 2 == 1) pip(mid, mid);
    if (value >= 2) pip(lo, lo), pip(hi, hi);
    if (value >= 4) pip(hi, lo), pip(lo, hi);
    if (value == 6) pip(lo, mid), pip(hi, mid);
    for (auto [x, y] : pips) c.fill(circle(x, y, 4), kWhite);
    return c;
}

Shape rockOutline(float cx, float cy, float r) {
    return polygon({{cx - r, cy - 0.2f * r}, {cx - 0.55f * r, cy - 0.9f * r}, {cx + 0.3f * r, cy - r},
                    {cx + r, cy - 0.35f * r}, {cx + 0.85f * r, cy + 0.6f * r}, {cx + 0.1f * r, cy + r},
                    {cx - 0.75f * r, cy + 0.75f * r}});
}

Canvas rock(bool molten) {
    Canvas c(40, 40);
    c.fill(rockOutline(20, 20, 18), molten ? rgb(70, 40, 32) : rgb(96, 96, 104));
    c.fill(rockOutline(17, 16, 10), molten ? rgb(110, 60, 40) : rgb(150, 150, 160));
    if (molten) {
        c.fill(segment(10, 22, 22, 18, 1.6f), rgb(255, 130, 30));
        c.fill(segment(22, 18, 28, 28, 1.4f), rgb(255, 170, 40));
        c.fill(circle(27, 12, 2.5f), rgb(255, 200, 60));
    }
    return c;
}

Canvas cardHole() {
    Canvas c(44, 32);
    c.fill(ellipse(22, 16, 21, 15), rgb(120, 80, 50));
    c.fill(ellipse(22, 17, 17, 12), rgb(40, 28, 20));
    return c;
}

Canvas threeCardsGlow() {
    const int size = 160;
    const float m = size / 2.0f;
    Canvas c(size, size);
    c.fill(circle(m, m, m), [m](float x, float y) {
        Color g = rgb(255, 226, 120);
        float t = std::hypot(x - m, y - m) / m;
        g.a = std::max(0.0f, 1.0f - t) * std::max(0.0f, 1.0f - t);
        return g;
    });
    c.fill(star(m, m, m * 0.8f, m * 0.18f, 8), rgb(255, 255, 230, 170));
    return c;
}

Canvas magnetPicture(Color body) {
    Canvas c(56, 56);
    Shape arch = intersect(subtract(circle(28, 26, 22), circle(28, 26, 10)), roundRect(0, 0, 56, 26, 0));
    Shape legs = unite({roundRect(6, 25, 12, 25, 0), roundRect(38, 25, 12, 25, 0)});
    c.fill(unite({arch, legs}), body);
    c.fill(unite({roundRect(6, 40, 12, 10, 1), roundRect(38, 40, 12, 10, 1)}), rgb(210, 214, 222));
    return c;
}

Canvas magnetGlow() {
    Canvas c(72, 72);
    c.fill(circle(36, 36, 36), [](float x, float y) {
        Color g = rgb(255, 240, 140);
        g.a = std::max(0.0f, 1.0f - std::hypot(x - 36, y - 36) / 36);
        return g;
    });
    return c;
}

void wildStar(Canvas& c) {
    c.fill(star(44.5f, 56, 32, 14, 5), kShadow);
    c.fill(star(44.5f, 55, 30, 13, 5), kGold);
}

}  // namespace

std::vector<Frame> drawCardFrames(const TextPainter& text) {
    std::vector<Frame> out;
    auto add = [&out](const std::string& name, Canvas picture) {
        out.push_back({"costume/" + name + ".png", std::move(picture)});
    };
    const float cx = kCardW / 2.0f;

    add("card_face", cardFace());
    add("card_back", cardBack());

    for (int suit = 0; suit < 4; ++suit) {
        std::string n = std::to_string(suit + 1);
        add("type_" + n, suitIcon(suit, 40, false));
        add("type" + n, suitIcon(suit, 30, true));
        add("match" + std::to_string(suit), pointIcon(suit));
        add("poker_front" + std::to_string(suit), anyNumberFace(text, suit));
    }
    for (int r = 0; r < 13; ++r) {
        std::string n = std::to_string(r + 1);
        add("red_" + n, numberGlyph(text, 40, 46, kRanks[r], kRed));
        add("black_" + n, numberGlyph(text, 40, 46, kRanks[r], kBlack));
        add("minired_" + n, numberGlyph(text, 22, 26, kRanks[r], kRed));
        add("miniblack_" + n, numberGlyph(text, 22, 26, kRanks[r], kBlack));
    }
    for (int n = 1; n <= 20; ++n) add("num" + std::to_string(n), stockCount(text, n));
    for (int v = 1; v <= 6; ++v) add("redice" + std::to_string(v), dieFace(v));

    add("rock_authentication", rock(true));
    add("rock_specification", rock(false));
    add("rock_fat", cardHole());
    add("popular/eval_pick", threeCardsGlow());
    add("magnet_red", magnetPicture(kRed));
    add("magnet_black", magnetPicture(kBlack));
    add("magnet_glow", magnetGlow());

    {
        Canvas c = specialCard(text, rgb(120, 70, 200), rgb(40, 110, 210), "WILD");
        wildStar(c);
        add("card_wild", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(236, 70, 70), rgb(160, 20, 30), "WILD");
        wildStar(c);
        c.fill(suitAt(0, 20, 22, 8), kWhite);
        c.fill(suitAt(1, kCardW - 20, 22, 8), kWhite);
        add("card_wild_red", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(80, 80, 92), rgb(24, 24, 30), "WILD");
        wildStar(c);
        c.fill(suitAt(2, 20, 22, 8), kWhite);
        c.fill(suitAt(3, kCardW - 20, 22, 8), kWhite);
        add("card_wild_black", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(255, 170, 80), rgb(150, 50, 30), "VOLCANO");
        c.fill(polygon({{12, 96}, {34, 44}, {55, 44}, {77, 96}}), rgb(100, 60, 40));
        c.fill(polygon({{34, 44}, {55, 44}, {50, 56}, {44, 50}, {39, 57}}), rgb(255, 90, 20));
        c.fill(unite({circle(38, 32, 6), circle(48, 26, 8), circle(56, 34, 5)}), rgb(255, 150, 30));
        add("card_volcano", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(255, 200, 200), rgb(220, 90, 90), "MAGNET");
        c.fill(circle(cx, 56, 30), rgb(255, 255, 255, 90));
        add("card_magnet_red", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(200, 200, 210), rgb(90, 90, 104), "MAGNET");
        c.fill(circle(cx, 56, 30), rgb(255, 255, 255, 90));
        add("card_magnet_black", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(110, 200, 90), rgb(30, 120, 50), "+3");
        for (int i = 0; i < 3; ++i) {
            float a = -18.0f + 18.0f * i;
            c.fill(rotatedRect(cx + (i - 1) * 14.0f, 58, 28, 42, a), kBorder);
            c.fill(rotatedRect(cx + (i - 1) * 14.0f, 58, 25, 39, a), kWhite);
        }
        add("card_add3", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(80, 200, 200), rgb(20, 110, 130), "ADD");
        for (int i = 0; i < 3; ++i) {
            c.fill(roundRect(24.0f + i * 4, 30.0f + i * 5, 34, 48, 4), kBorder);
            c.fill(roundRect(25.0f + i * 4, 31.0f + i * 5, 32, 46, 3), kWhite);
        }
        add("card_add_num", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(170, 100, 230), rgb(80, 30, 150), "DICE");
        c.fill(roundRect(cx - 24, 32, 48, 48, 9), kShadow);
        c.fill(roundRect(cx - 22, 34, 44, 44, 8), kWhite);
        for (auto [x, y] : {Point{-11, -11}, Point{11, 11}, Point{0, 0}, Point{11, -11}, Point{-11, 11}})
            c.fill(circle(cx + x, 56 + y, 4), rgb(80, 30, 150));
        add("wind_pane", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(150, 220, 110), rgb(60, 140, 50), "MOLE");
        c.fill(ellipse(cx, 84, 30, 14), rgb(120, 80, 44));
        c.fill(ellipse(cx, 82, 18, 7), rgb(52, 34, 22));
        add("card_mole", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(170, 210, 250), rgb(90, 140, 200), "ROCK");
        c.fill(place(rockOutline(0, 0, 1), cx, 58, 24), rgb(96, 96, 104));
        c.fill(place(rockOutline(-0.2f, -0.2f, 0.55f), cx, 58, 24), rgb(150, 150, 160));
        add("card_mole_remove", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(200, 235, 255), rgb(110, 180, 230), "WIND");
        c.fill(polygon({{cx - 4, 56}, {cx + 4, 56}, {cx + 7, 98}, {cx - 7, 98}}), rgb(150, 100, 60));
        for (int i = 0; i < 4; ++i) {
            float a = 3.14159265f / 2 * i + 0.35f, b = a + 0.5f;
            c.fill(polygon({{cx, 52}, {cx + 30 * std::cos(a), 52 + 30 * std::sin(a)},
                            {cx + 26 * std::cos(b), 52 + 26 * std::sin(b)}}),
                   kWhite);
        }
        c.fill(circle(cx, 52, 4), rgb(200, 60, 60));
        add("card_windmill", std::move(c));
    }
    for (int red = 0; red < 2; ++red) {
        Canvas c = red ? specialCard(text, rgb(240, 90, 90), rgb(150, 20, 30), "CUP")
                       : specialCard(text, rgb(90, 90, 104), rgb(24, 24, 30), "CUP");
        c.fill(polygon({{cx - 24, 34}, {cx + 24, 34}, {cx + 16, 92}, {cx - 16, 92}}), rgb(255, 255, 255, 220));
        c.fill(ellipse(cx, 34, 24, 6), rgb(230, 236, 245));
        add(red ? "card_tumbler_red" : "card_tumbler_black", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(220, 245, 240), rgb(120, 190, 180), "BOTTLE");
        c.fill(unite({roundRect(cx - 7, 22, 14, 26, 2), roundRect(cx - 20, 42, 40, 54, 12)}), rgb(90, 160, 110));
        c.fill(roundRect(cx - 8, 18, 16, 8, 2), rgb(170, 110, 60));
        c.fill(roundRect(cx - 16, 62, 32, 30, 9), rgb(150, 220, 170));
        add("card_bottle", std::move(c));
    }
    {
        Canvas c = specialCard(text, rgb(255, 230, 120), rgb(250, 150, 40), "SUN");
        c.fill(star(cx, 56, 36, 22, 12), rgb(255, 250, 190));
        c.fill(circle(cx, 56, 20), rgb(255, 180, 20));
        add("card_sunny", std::move(c));
    }
    return out;
}

}  // namespace cardart
