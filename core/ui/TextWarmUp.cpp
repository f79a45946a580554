#include "core/ui/TextWarmUp.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include "core/GameState.h"
#include "core/Language.h"
#include "core/LabelText.h"
#include "core/StringPool.h"
#include "core/Utf8.h"
#include "engine/director/Director.h"
#include "engine/label/FontCache.h"
#include "engine/layout/CSLoader.h"
#include "engine/label/Label.h"
#include "engine/label/TextRuns.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace peaks::ui {

namespace {

using Clock = std::chrono::steady_clock;
// Glyphs already loaded cost a few microseconds; a frame loads them until this is spent.
constexpr auto kFrameBudget = std::chrono::microseconds(150);

// The texts loaded since the engine started; its fonts, glyphs and parsed layouts stay loaded
// until it resets, so a later win loads nothing again.
struct LoadedTexts {
    std::set<std::string> keys;
};

// Warm-ups started together (home's icons, the first level) take turns: one works in a frame,
// so an idle frame never adds up several budgets.
// The warm-ups that go first are listed while they work: the others wait for them.
struct WarmUpTurn {
    unsigned long long frame = ~0ULL;
    const void* by = nullptr;
    std::set<const void*> first;
};

bool takeTurn(const void* warmUp) {
    WarmUpTurn& turn = gameState<WarmUpTurn>();
    const unsigned long long frame = engine::Director::getInstance()->getTotalFrames();
    if (turn.frame == frame && turn.by != warmUp) return false;
    if (!turn.first.empty() && turn.first.count(warmUp) == 0) return false;
    turn.frame = frame;
    turn.by = warmUp;
    return true;
}

// Ends a warm-up's claim to go first, once it is done or gone.
void leaveFirst(const void* warmUp) { gameState<WarmUpTurn>().first.erase(warmUp); }

std::string keyOf(const ScreenText& t) {
    std::string key = std::to_string(t.layout.index);
    for (PoolSlot slot : t.path) key += "/" + std::to_string(slot.index);
    return key + "\n" + t.text;
}

// One frame's work, or part of one. A layout's file is read first for its labels' sizes; then
// each font opens and its glyphs load; the tree and timeline come last, so building them opens
// no font. The heavy pieces (`alone`) take a frame of their own.
struct Piece {
    enum class Kind { Sizes, Font, Outline, Glyphs, Tree, Timeline } kind;
    PoolSlot layout{};
    std::string fontFile{};
    int pixelSize = 0;
    std::string text{};
    bool alone = true;
    char32_t character = 0;
    // Also draws the glyph once, for a screen whose labels all draw on its opening frame.
    bool pictures = false;
};

class TextWarmUp : public engine::Node {
public:
    static TextWarmUp* create(std::vector<ScreenText> texts, bool first) {
        auto* node = new TextWarmUp();
        node->texts_ = std::move(texts);
        if (first) gameState<WarmUpTurn>().first.insert(node);
        node->init();
        node->autorelease();
        return node;
    }
    ~TextWarmUp() override { leaveFirst(this); }
    // Off the running scene it waits, and must not hold the others up.
    void onExit() override {
        leaveFirst(this);
        engine::Node::onExit();
    }

    bool init() override {
        if (!engine::Node::init()) return false;
        for (const ScreenText& t : texts_) {
            const bool seen = std::any_of(pieces_.begin(), pieces_.end(),
                                          [&](const Piece& p) { return p.layout.index == t.layout.index; });
            if (!seen) pieces_.push_back({.kind = Piece::Kind::Sizes, .layout = t.layout});
        }
        scheduleUpdate();
        return true;
    }

    void update(float) override {
        // A large screen's file takes most of a frame to read: its files are read on workers
        // from the first frame, and the frames until the next one is leave their turn to the
        // other warm-ups.
        if (!readAhead_) {
            readAhead_ = true;
            bool started = false;
            for (const Piece& p : pieces_) started = engine::CSLoader::preload(getPoolString(p.layout)) || started;
            if (started) return;
        }
        if (next_ < pieces_.size() && pieces_[next_].kind == Piece::Kind::Sizes &&
            engine::CSLoader::isPreloading(getPoolString(pieces_[next_].layout)))
            return;
        if (!takeTurn(this)) return;
        const auto start = Clock::now();
        for (bool first = true; next_ < pieces_.size(); first = false) {
            const bool alone = pieces_[next_].alone;
            if (alone && !first) return;
            load(next_++);
            if (alone || Clock::now() - start >= kFrameBudget) return;
        }
        unscheduleUpdate();
        done_ = true;
        leaveFirst(this);
        for (const ScreenText& t : texts_) gameState<LoadedTexts>().keys.insert(keyOf(t));
    }

    bool done() const { return done_; }

private:
    // Reading a file adds pieces, so a piece is read by index, not held.
    void load(size_t index) {
        const Piece::Kind kind = pieces_[index].kind;
        const PoolSlot layout = pieces_[index].layout;
        engine::FontCache* fonts = engine::FontCache::getInstance();
        switch (kind) {
            case Piece::Kind::Sizes:
                readSizes(layout);
                break;
            case Piece::Kind::Font:
                fonts->getFont(pieces_[index].fontFile, pieces_[index].pixelSize);
                break;
            case Piece::Kind::Outline: {
                const Piece& p = pieces_[index];
                fonts->loadOutline(fonts->getFont(p.fontFile, p.pixelSize), p.character);
                break;
            }
            case Piece::Kind::Glyphs: {
                const Piece& p = pieces_[index];
                TTF_Font* font = fonts->getFont(p.fontFile, p.pixelSize);
                fonts->loadGlyphs(font, p.text);
                if (p.pictures) fonts->loadGlyphPictures(font, p.text);
                break;
            }
            case Piece::Kind::Tree:
                // The loader keeps the parsed file; the nodes go with the frame.
                engine::CSLoader::createNode(getPoolString(layout));
                break;
            case Piece::Kind::Timeline:
                engine::CSLoader::createTimeline(getPoolString(layout));
                break;
        }
    }

    // Each text of the layout becomes its glyphs one by one in its label's font and size (in
    // every size of the layout's labels for a text with no path), then the whole text, for the
    // forms its glyphs take together.
    void readSizes(PoolSlot layout) {
        std::vector<float> everySize;
        bool wholeScreen = false;
        for (const ScreenText& t : texts_) {
            if (t.layout.index != layout.index || t.text.empty()) continue;
            std::vector<float> sizes;
            if (!t.path.empty()) {
                sizes.push_back(screenTextSize(t));
            } else {
                if (everySize.empty()) everySize = engine::CSLoader::textFontSizes(getPoolString(layout));
                sizes = everySize;
                wholeScreen = true;
            }
            const std::string& font = getLanguageFontFile(t.text);
            for (float size : sizes) {
                if (size <= 0) continue;
                const int pixels = std::max(1, static_cast<int>(std::lround(size)));
                for (size_t at = 0; at < t.text.size();) {
                    const size_t len = std::min(std::max<size_t>(1, utf8SequenceLength(static_cast<unsigned char>(t.text[at]))), t.text.size() - at);
                    addGlyphs(font, pixels, t.text.substr(at, len), t.path.empty());
                    at += len;
                }
                addGlyphs(font, pixels, t.text, false);
            }
        }
        // A whole screen's tree is built when it opens: building a large board's ahead would make
        // an idle frame of a millisecond or more.
        if (!wholeScreen) pieces_.push_back({.kind = Piece::Kind::Tree, .layout = layout});
        pieces_.push_back({.kind = Piece::Kind::Timeline, .layout = layout});
    }

    // A font new at a size takes three frames of its own: one opens it, one sets its hinting up
    // for the size (with a first outline), one loads its shaping tables (with a first measure).
    void addGlyphs(const std::string& font, int size, std::string text, bool pictures) {
        std::vector<char32_t> characters;
        if (!decodeUtf8(text, characters) || characters.empty() || characters[0] < 0x20) return;
        if (!glyphsAdded_.emplace(font, size, text).second) return;
        const bool fontSeen = !fontsAdded_.emplace(font, size).second;
        if (!fontSeen) {
            pieces_.push_back({.kind = Piece::Kind::Font, .fontFile = font, .pixelSize = size});
            pieces_.push_back({Piece::Kind::Outline, {}, font, size, {}, true, characters[0]});
        }
        pieces_.push_back({Piece::Kind::Glyphs, {}, font, size, std::move(text), !fontSeen, 0, pictures});
    }

    std::vector<ScreenText> texts_;
    std::vector<Piece> pieces_;
    std::set<std::tuple<std::string, int, std::string>> glyphsAdded_;
    std::set<std::pair<std::string, int>> fontsAdded_;
    size_t next_ = 0;
    bool readAhead_ = false;
    bool done_ = false;
};

// Steps run in order, as many a frame as the budget holds (the first always runs).
class StepsWarmUp : public engine::Node {
public:
    static StepsWarmUp* create(std::vector<std::function<void()>> steps) {
        auto* node = new StepsWarmUp();
        node->steps_ = std::move(steps);
        node->init();
        node->autorelease();
        return node;
    }

    bool init() override {
        if (!engine::Node::init()) return false;
        scheduleUpdate();
        return true;
    }

    void update(float) override {
        if (!takeTurn(this)) return;
        const auto start = Clock::now();
        while (next_ < steps_.size()) {
            steps_[next_++]();
            if (Clock::now() - start >= kFrameBudget) return;
        }
        unscheduleUpdate();
        steps_.clear();
    }

private:
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
};

}  // namespace

void warmUpSteps(engine::Node* owner, std::vector<std::function<void()>> steps) {
    if (owner == nullptr || steps.empty()) return;
    owner->addChild(StepsWarmUp::create(std::move(steps)));
}

void renderTextsAhead(engine::Node* owner, engine::Node* root) {
    if (owner == nullptr || root == nullptr) return;
    std::vector<std::function<void()>> steps;
    std::vector<engine::Node*> walk{root};
    while (!walk.empty()) {
        engine::Node* n = walk.back();
        walk.pop_back();
        engine::Label* label = dynamic_cast<engine::Label*>(n);
        if (auto* text = dynamic_cast<engine::ui::Text*>(n)) label = text->getVirtualRenderer();
        // Held, so a label dropped before its turn is not touched.
        if (label != nullptr) steps.emplace_back([held = engine::RefPtr<engine::Label>(label)] { held->getTextTexture(); });
        for (engine::Node* c : n->getChildren()) walk.push_back(c);
    }
    warmUpSteps(owner, std::move(steps));
}

std::function<void()> labelGlyphsStep(engine::ui::Text* label, std::string characters) {
    return [held = engine::RefPtr<engine::ui::Text>(label), characters = std::move(characters)] {
        if (!held) return;
        engine::FontCache* fonts = engine::FontCache::getInstance();
        TTF_Font* font = fonts->getFont(held->getFontName(), engine::labelPixelSize(held->getFontSize()));
        fonts->loadGlyphs(font, characters);
        fonts->loadGlyphPictures(font, characters);
    };
}

float screenTextSize(const ScreenText& text) {
    const std::string file = getPoolString(text.layout);
    std::vector<std::string> path;
    for (PoolSlot slot : text.path) path.push_back(getPoolString(slot));
    if (const float size = engine::CSLoader::textFontSize(file, path); size > 0) return size;
    // A button or panel whose "Text" label shows it.
    path.emplace_back("Text");
    return engine::CSLoader::textFontSize(file, path);
}

bool textsWarmed(const std::vector<ScreenText>& texts) {
    const auto& loaded = gameState<LoadedTexts>().keys;
    return std::all_of(texts.begin(), texts.end(), [&](const ScreenText& t) { return loaded.count(keyOf(t)) > 0; });
}

bool isWarmingUp(const engine::Node* owner) {
    if (owner == nullptr) return false;
    for (const engine::Node* child : owner->getChildren())
        if (const auto* warmUp = dynamic_cast<const TextWarmUp*>(child); warmUp != nullptr && !warmUp->done()) return true;
    return false;
}

namespace {

void startWarmUp(engine::Node* owner, std::vector<ScreenText> texts, bool first) {
    const auto& loaded = gameState<LoadedTexts>().keys;
    texts.erase(std::remove_if(texts.begin(), texts.end(), [&](const ScreenText& t) { return loaded.count(keyOf(t)) > 0; }),
                texts.end());
    if (owner == nullptr || texts.empty()) return;
    owner->addChild(TextWarmUp::create(std::move(texts), first));
}

}  // namespace

void warmUpTexts(engine::Node* owner, std::vector<ScreenText> texts) { startWarmUp(owner, std::move(texts), false); }

void warmUpTextsFirst(engine::Node* owner, std::vector<ScreenText> texts) { startWarmUp(owner, std::move(texts), true); }

void addLayoutTexts(std::vector<ScreenText>& texts, PoolSlot layout, std::initializer_list<int> rows) {
    texts.push_back({layout, {}, "0123456789"});
    for (int row : rows) texts.push_back({layout, {}, getStringById(row)});
}

}  // namespace peaks::ui
