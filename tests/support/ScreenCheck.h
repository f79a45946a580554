#pragma once
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "core/StringPool.h"
#include "core/Utf8.h"
#include "engine/director/Director.h"
#include "engine/layout/ComExtensionData.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "names/PoolNames.h"
#include "support/GameNamespaces.h"
#include "support/TextContrast.h"
#include "support/TextProbe.h"

// The faults a player would see on a built screen in one language. Each names the node by its
// path of names from the screen's root.
namespace screencheck {

// Below this a text in its box is too small to read on a phone.
constexpr float kLegibleScale = 0.6f;
// Pixels a box may pass an edge by before it counts.
constexpr float kSlack = 2.0f;
// The room a text keeps from its picture's left and right edges: a part of the picture's smaller
// side, at most some pixels.
constexpr float kEdgeRoom = 0.25f, kEdgeRoomMost = 8.0f;
// How much taller than its box one line may measure.
constexpr float kLineSpacing = 1.5f;
// Below this contrast with what it is drawn on a text is hard to read.
constexpr float kLeastContrast = 1.5f;

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool inside(const Box& o) const {
        return x0 >= o.x0 - kSlack && y0 >= o.y0 - kSlack && x1 <= o.x1 + kSlack && y1 <= o.y1 + kSlack;
    }
    bool overlaps(const Box& o) const {
        return x0 < o.x1 - kSlack && o.x0 < x1 - kSlack && y0 < o.y1 - kSlack && o.y0 < y1 - kSlack;
    }
    bool holds(float x, float y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    bool empty() const { return x1 - x0 < 1 || y1 - y0 < 1; }
};

// The node's rectangle (lx, ly)..(lx + w, ly + h) of its own space, on the screen.
inline Box worldBox(engine::Node* node, float lx, float ly, float w, float h) {
    const engine::Vec2 a = node->convertToWorldSpace(engine::Vec2(lx, ly));
    const engine::Vec2 b = node->convertToWorldSpace(engine::Vec2(lx + w, ly + h));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}
inline Box contentBox(engine::Node* node) {
    const engine::Size s = node->getContentSize();
    return worldBox(node, 0, 0, s.width, s.height);
}

// Where the words of a text are laid out: its measured size placed in its box by its alignment.
inline Box inkBox(engine::ui::Text* text, const engine::Size& ink) {
    const engine::Size box = text->getContentSize();
    const float w = std::min(ink.width, box.width), h = std::min(ink.height, box.height);
    float x = 0, y = 0;
    if (text->getTextHorizontalAlignment() == engine::TextHAlignment::CENTER) x = (box.width - w) / 2;
    else if (text->getTextHorizontalAlignment() == engine::TextHAlignment::RIGHT) x = box.width - w;
    if (text->getTextVerticalAlignment() == engine::TextVAlignment::CENTER) y = (box.height - h) / 2;
    else if (text->getTextVerticalAlignment() == engine::TextVAlignment::TOP) y = box.height - h;
    return worldBox(text, x, y, w, h);
}

// Where its pixels are drawn; the laid-out box when it draws none.
inline Box drawnBox(engine::ui::Text* text, const TextProbe& probe, const Box& laidOut) {
    engine::Rect r;
    if (!probe.ink(*text, r)) return laidOut;
    // The label is drawn at the text's own origin.
    return worldBox(text, r.getMinX(), r.getMinY(), r.size.width, r.size.height);
}

// An item icon (its picture beside a count in the big and the small font) writes its count as a
// badge over its picture's lower edge, by design: that text may cross only that edge.
inline bool isCountBadge(engine::Node* text, engine::Node* picture) {
    engine::Node* icon = text->getParent();
    return icon != nullptr && picture->getParent() == icon && picture->getName() == peaks::getPoolString(pool::icon) &&
           icon->getChildByName(peaks::getPoolString(pool::bitmap_amount)) != nullptr;
}

inline bool shown(engine::Node* node) {
    for (; node != nullptr; node = node->getParent())
        if (!node->isVisible() || node->getOpacity() == 0) return false;
    return true;
}

inline bool isPicture(engine::Node* node) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) return sprite->getTexture() != nullptr;
    return dynamic_cast<engine::ui::ImageView*>(node) != nullptr || dynamic_cast<engine::ui::Button*>(node) != nullptr;
}

// Something a touch reaches and acts on.
inline bool isTouchable(engine::Node* node) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    return widget != nullptr && widget->isTouchEnabled() && widget->isEnabled() && widget->hasTouchEventListener();
}

inline bool isAncestor(engine::Node* a, engine::Node* b) {
    for (engine::Node* n = b->getParent(); n != nullptr; n = n->getParent())
        if (n == a) return true;
    return false;
}

inline bool inScrollView(engine::Node* node) {
    for (engine::Node* n = node->getParent(); n != nullptr; n = n->getParent())
        if (dynamic_cast<engine::ui::ScrollView*>(n) != nullptr) return true;
    return false;
}

inline std::string pathOf(engine::Node* node, engine::Node* root) {
    std::string path;
    for (engine::Node* n = node; n != nullptr && n != root; n = n->getParent())
        path = "/" + (n->getName().empty() ? std::string("?") : n->getName()) + path;
    return path.empty() ? "/" : path;
}

inline void appendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

inline std::string utf8(const std::vector<char32_t>& cps, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) appendUtf8(cps[i], out);
    return out;
}

// The words of a text on one line, one space between each.
inline std::string withoutBreaks(const std::string& s) {
    std::string out;
    for (char c : s) {
        const bool space = c == ' ' || c == '\n' || c == '\t';
        if (space && (out.empty() || out.back() == ' ')) continue;
        out += space ? ' ' : c;
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// Every text of the language tables in English, and those one language writes otherwise.
struct Tables {
    // `kept` are the language's cells that repeat the English one.
    std::set<std::string> english, translated, kept;
};

inline Tables tablesFor(int language) {
    Tables t;
    auto add = [&](const std::vector<std::string>& row) {
        if (row.empty()) return;
        t.english.insert(withoutBreaks(row[0]));
        if (language >= static_cast<int>(row.size()) || row[static_cast<size_t>(language)].empty()) return;
        const std::string& cell = row[static_cast<size_t>(language)];
        (cell == row[0] ? t.kept : t.translated).insert(withoutBreaks(cell));
    };
    for (int id = 0; id < peaks::kLangRows; ++id)
        add({peaks::getStringById(id, 0), language == 0 ? "" : peaks::getStringById(id, language)});
    const std::filesystem::path dir = std::filesystem::path(PEAKS_ASSET_DIR) / "result";
    if (std::filesystem::is_directory(dir))
        for (const auto& file : std::filesystem::directory_iterator(dir)) {
            if (file.path().filename() == std::filesystem::path(peaks::kMainLanguageFile).filename()) continue;
            const auto bytes = engine::FileUtils::getInstance()->getDataFromFile("result/" + file.path().filename().string());
            for (const auto& row : peaks::parseLanguageFile(bytes)) add(row);
        }
    t.english.erase("");
    return t;
}

inline bool hasLetters(const std::string& s) {
    return std::count_if(s.begin(), s.end(), [](unsigned char c) { return std::isalpha(c) != 0; }) >= 2;
}

class Checker {
public:
    Checker(const TextProbe& probe, int language, const Tables& tables)
        : probe_(probe), language_(language), tables_(tables) {}

    // The faults of the screen under root, each a line naming screen, language and node.
    std::vector<std::string> check(const std::string& screen, engine::Node* root) {
        faults_.clear();
        screen_ = screen;
        root_ = root;
        const engine::Vec2 o = engine::Director::getInstance()->getVisibleOrigin();
        const engine::Size v = engine::Director::getInstance()->getVisibleSize();
        visible_ = {o.x, o.y, o.x + v.width, o.y + v.height};
        pictures_.clear();
        touchables_.clear();
        drawnTexts_.clear();
        covers_.clear();
        walk(root);
        for (size_t i = 0; i < touchables_.size(); ++i)
            for (size_t j = i + 1; j < touchables_.size(); ++j) {
                engine::Node* a = touchables_[i];
                engine::Node* b = touchables_[j];
                if (isAncestor(a, b) || isAncestor(b, a)) continue;
                if (contentBox(a).overlaps(contentBox(b))) fault(a, "overlaps the touchable " + pathOf(b, root_));
            }
        return faults_;
    }

    // The texts of the last check that hardly stand out from what they are drawn on, in that
    // screen's drawn frame; `over` is what the screen put over itself beside it (a chooser).
    std::vector<std::string> contrast(const engine::SoftwareRenderer& frame, const std::vector<engine::Node*>& over) {
        faults_.clear();
        const size_t drawnByScreen = covers_.size();
        for (engine::Node* n : over) gatherCovers(n);
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        const float sx = static_cast<float>(frame.getWidth()) / win.width, sy = static_cast<float>(frame.getHeight()) / win.height;
        for (const DrawnText& t : drawnTexts_) {
            if (covered(t)) continue;
            const int x0 = static_cast<int>(std::floor(t.box.x0 * sx)), x1 = static_cast<int>(std::ceil(t.box.x1 * sx));
            const int y0 = frame.getHeight() - static_cast<int>(std::ceil(t.box.y1 * sy));
            const int y1 = frame.getHeight() - static_cast<int>(std::floor(t.box.y0 * sy));
            const float ratio = textContrast(frame, x0, y0, x1, y1, t.colour);
            if (ratio < kLeastContrast)
                faults_.push_back(t.where + " " + t.quoted + " stands out from what it is drawn on by only " + std::to_string(ratio));
        }
        covers_.resize(drawnByScreen);
        return faults_;
    }

private:
    // A text not in a scroll view, where its pixels are drawn.
    struct DrawnText {
        std::string where, quoted;
        Box box;
        size_t coversBefore = 0;  // what was drawn before it
        engine::Color4B colour;
    };

    // The text's colour as drawn: tinted by its node's colour, its alpha by its node's opacity.
    static engine::Color4B drawnColour(engine::ui::Text* text) {
        const engine::Color4B c = text->getTextColor();
        const engine::Color3B tint = text->getDisplayedColor();
        auto times = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
        return {times(c.r, tint.r), times(c.g, tint.g), times(c.b, tint.b), times(c.a, text->getDisplayedOpacity())};
    }

    // Whether something drawn after the text lies over its middle: what shows there is not the text.
    bool covered(const DrawnText& t) const {
        const float cx = (t.box.x0 + t.box.x1) / 2, cy = (t.box.y0 + t.box.y1) / 2;
        for (size_t i = t.coversBefore; i < covers_.size(); ++i)
            if (contentBox(covers_[i]).holds(cx, cy)) return true;
        return false;
    }

    void gatherCovers(engine::Node* node) {
        if (!shown(node)) return;
        if (isPicture(node) || dynamic_cast<engine::LayerColor*>(node) != nullptr) covers_.push_back(node);
        for (engine::Node* c : node->getChildren()) gatherCovers(c);
    }

    std::string where(engine::Node* node) const {
        return screen_ + " in " + std::string(peaks::kLanguageCodes[static_cast<size_t>(language_)]) + ": " + pathOf(node, root_);
    }
    void fault(engine::Node* node, const std::string& what) { faults_.push_back(where(node) + " " + what); }

    // Depth first in drawing order: the pictures met before a text are those it sits on.
    void walk(engine::Node* node) {
        if (!shown(node)) return;
        std::vector<engine::Node*> kids(node->getChildren().begin(), node->getChildren().end());
        std::stable_sort(kids.begin(), kids.end(),
                         [](engine::Node* a, engine::Node* b) { return a->getLocalZOrder() < b->getLocalZOrder(); });
        size_t i = 0;
        for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) walk(kids[i]);
        visit(node);
        for (; i < kids.size(); ++i) walk(kids[i]);
    }

    void visit(engine::Node* node) {
        const bool scrolled = inScrollView(node);
        if (isTouchable(node) && !scrolled) {
            touchables_.push_back(node);
            if (!contentBox(node).inside(visible_)) fault(node, "is a button partly off the screen");
        }
        if (auto* text = dynamic_cast<engine::ui::Text*>(node)) {
            if (!text->getString().empty()) checkText(text, scrolled);
            return;
        }
        // A bitmap font's glyphs are white, drawn in its node's colour.
        if (auto* digits = dynamic_cast<engine::ui::TextBMFont*>(node)) {
            if (!digits->getString().empty() && !scrolled) {
                const engine::Color3B tint = digits->getDisplayedColor();
                drawnTexts_.push_back({where(node), "\"" + digits->getString() + "\"", contentBox(node), covers_.size(),
                                       {tint.r, tint.g, tint.b, digits->getDisplayedOpacity()}});
            }
            return;
        }
        if (isPicture(node)) pictures_.push_back(node);
        if (isPicture(node) || dynamic_cast<engine::LayerColor*>(node) != nullptr) covers_.push_back(node);
    }

    void checkText(engine::ui::Text* text, bool scrolled) {
        const std::string& s = text->getString();
        const std::string quoted = "\"" + withoutBreaks(s) + "\"";
        const engine::Size size = probe_.measure(*text);
        const Box ink = inkBox(text, size);
        float boxW = 0, boxH = 0;
        if (peaks::parseLabelBox(engine::getCustomProperty(text), boxW, boxH)) {
            const float scale = text->getScale();
            if (scale < kLegibleScale) fault(text, quoted + " is shrunk to " + std::to_string(scale));
            // One line may stand taller than its box by its font's line spacing, which draws nothing.
            const float tallest = probe_.lines(*text).size() > 1 ? boxH + kSlack : boxH * kLineSpacing;
            if (size.width * scale > boxW + kSlack || size.height * scale > tallest)
                fault(text, quoted + " overflows its box " + engine::getCustomProperty(text) + " at " +
                                std::to_string(static_cast<int>(size.width * scale)) + "*" +
                                std::to_string(static_cast<int>(size.height * scale)));
        }
        checkBreaks(text, quoted);
        std::vector<char32_t> cps;
        peaks::decodeUtf8(s, cps);
        for (char32_t c : std::set<char32_t>(cps.begin(), cps.end()))
            if (!probe_.hasGlyph(text->getFontName(), text->getFontSize(), c)) {
                char code[16];
                std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
                fault(text, quoted + " has " + code + ", missing from " + text->getFontName());
            }
        const std::string flat = withoutBreaks(s);
        // An empty cell shows the English row; so does a kept English sentence, while a kept word
        // ("OK", "Bonus") is often the language's own.
        const bool kept = tables_.kept.count(flat) && std::count(flat.begin(), flat.end(), ' ') < 2;
        if (language_ != 0 && hasLetters(s) && tables_.english.count(flat) && !tables_.translated.count(flat) && !kept)
            fault(text, quoted + " is the English text");
        if (scrolled) return;
        if (!ink.inside(visible_)) fault(text, quoted + " lies partly off the screen");
        // The picture it sits on: the last drawn before it under its middle.
        const Box drawn = drawnBox(text, probe_, ink);
        drawnTexts_.push_back({where(text), quoted, drawn, covers_.size(), drawnColour(text)});
        const float cx = (drawn.x0 + drawn.x1) / 2, cy = (drawn.y0 + drawn.y1) / 2;
        for (auto it = pictures_.rbegin(); it != pictures_.rend(); ++it) {
            const Box picture = contentBox(*it);
            if (!picture.holds(cx, cy)) continue;
            // Words that reach the picture's rounded ends fill it edge to edge.
            const float inset =
                std::min(kEdgeRoomMost, kEdgeRoom * std::min(picture.x1 - picture.x0, picture.y1 - picture.y0));
            const Box room{picture.x0 + inset, picture.y0, picture.x1 - inset, picture.y1};
            const bool badge = isCountBadge(text, *it) && drawn.inside({room.x0, -1e9f, room.x1, room.y1});
            if (!drawn.inside(room) && !badge) fault(text, quoted + " lies across the edge of " + pathOf(*it, root_));
            break;
        }
    }

    // A break between two lines with no space there is inside a word unless the script allows it.
    void checkBreaks(engine::ui::Text* text, const std::string& quoted) {
        const std::vector<std::string> lines = probe_.lines(*text);
        std::vector<char32_t> all;
        peaks::decodeUtf8(text->getString(), all);
        size_t at = 0;
        for (size_t l = 0; l < lines.size(); ++l) {
            std::vector<char32_t> line;
            peaks::decodeUtf8(lines[l], line);
            while (!line.empty() && isTextSpace(line.front())) line.erase(line.begin());
            if (line.empty()) continue;
            // The line's first character in the text, after the spaces a wrap takes away. A line
            // break written into the text stands for a space where words are spaced.
            const size_t end = at;
            bool spaced = false, written = false;
            while (at < all.size() && all[at] != line.front()) {
                written = written || all[at] == U'\n';
                spaced = spaced || (isTextSpace(all[at]) && all[at] != U'\n');
                ++at;
            }
            if (at >= all.size()) return;
            if (written && peaks::usesSpaces(language_)) spaced = true;
            if (l > 0 && end > 0 && !spaced && !probe_.breakAllowed(utf8(all, 0, end), utf8(all, at, all.size()), language_)) {
                std::string pair;
                appendUtf8(all[end - 1], pair);
                pair += "|";
                appendUtf8(all[at], pair);
                fault(text, quoted + " breaks a line inside a word (" + pair + ")");
            }
            while (!line.empty() && isTextSpace(line.back())) line.pop_back();
            at += line.size();
        }
    }

    const TextProbe& probe_;
    int language_;
    const Tables& tables_;
    std::string screen_;
    engine::Node* root_ = nullptr;
    Box visible_;
    std::vector<engine::Node*> pictures_;
    std::vector<engine::Node*> touchables_;
    // Pictures and colour layers in drawing order.
    std::vector<engine::Node*> covers_;
    std::vector<DrawnText> drawnTexts_;
    std::vector<std::string> faults_;
};

}  // namespace screencheck
