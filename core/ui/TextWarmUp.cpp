#include "core/ui/TextWarmUp.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

#include "core/GameState.h"
#include "core/Language.h"
#include "core/LabelText.h"
#include "core/StringPool.h"
#include "core/Utf8.h"
#include "core/ui/StagedBuild.h"
#include "engine/director/Director.h"
#include "engine/label/FontCache.h"
#include "engine/layout/CSLoader.h"
#include "engine/label/Label.h"
#include "engine/label/TextRuns.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextsInSight.h"

namespace peaks::ui {

namespace {

// Glyphs already loaded cost a few microseconds; a frame loads them until this is spent.
constexpr double kFrameBudgetMs = 0.15;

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

// Loads the glyphs of `text` in a font at a size, and draws each once too with `pictures`.
void loadGlyphs(const std::string& fontFile, int pixels, const std::string& text, bool pictures) {
    engine::FontCache* fonts = engine::FontCache::getInstance();
    TTF_Font* font = fonts->getFont(fontFile, pixels);
    fonts->loadGlyphs(font, text);
    if (pictures) fonts->loadGlyphPictures(font, text);
}

// Pieces run under the owner a few a frame, in turn with the other warm-ups, until all have run or
// the owner leaves.
class WarmUp : public engine::Node {
public:
    ENGINE_CREATE_FUNC(WarmUp)
    ~WarmUp() override { leaveFirst(this); }
    // Off the running scene it waits, and must not hold the others up.
    void onExit() override {
        leaveFirst(this);
        engine::Node::onExit();
    }

    void add(std::function<void()> piece, bool alone = false) { pieces_.add(std::move(piece), alone); }
    // Under owner; one that goes first works before every warm-up that does not.
    void begin(engine::Node* owner, bool first, std::function<void()> done = {}) {
        if (first) gameState<WarmUpTurn>().first.insert(this);
        owner->addChild(this);
        pieces_.start(this, [this, done = std::move(done)] {
            leaveFirst(this);
            if (done) done();
        });
    }
    bool working() const { return pieces_.running(); }

protected:
    // Whether the next piece can run now; a warm-up that waits leaves its turn to the others.
    virtual bool ready() { return true; }

private:
    StagedBuild pieces_{
        {.budgetMs = kFrameBudgetMs, .mayWork = [this] { return ready() && takeTurn(this); }, .edgesAlone = false}};
};

// A layout's file is read first for its labels' sizes; then each font opens and its glyphs load;
// the tree and timeline come last, so building them opens no font. The heavy pieces take a frame
// of their own.
class TextWarmUp : public WarmUp {
public:
    ENGINE_CREATE_FUNC(TextWarmUp)
    static void start(engine::Node* owner, std::vector<ScreenText> texts, bool first) {
        TextWarmUp* node = create();
        node->texts_ = std::move(texts);
        std::set<int> layouts;
        for (const ScreenText& t : node->texts_) {
            if (!layouts.insert(t.layout.index).second) continue;
            node->layouts_.push_back(t.layout);
            node->add([node, layout = t.layout] { node->readSizes(layout); }, true);
        }
        node->begin(owner, first, [node] {
            for (const ScreenText& t : node->texts_) gameState<LoadedTexts>().keys.insert(keyOf(t));
        });
    }

protected:
    // A large screen's file takes most of a frame to read: its files are read on workers from the
    // first frame, and the frames until the next one is leave their turn to the other warm-ups.
    // The files are read first, before any piece they add.
    bool ready() override {
        if (!readAhead_) {
            readAhead_ = true;
            bool started = false;
            for (PoolSlot layout : layouts_) started = engine::CSLoader::preload(getPoolString(layout)) || started;
            if (started) return false;
        }
        return sizesRead_ >= layouts_.size() || !engine::CSLoader::isPreloading(getPoolString(layouts_[sizesRead_]));
    }

private:
    // Each text of the layout becomes its glyphs one by one in its label's font and size (in
    // every size of the layout's labels for a text with no path), then the whole text, for the
    // forms its glyphs take together.
    void readSizes(PoolSlot layout) {
        ++sizesRead_;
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
        // an idle frame of a millisecond or more. The loader keeps the parsed file; the nodes go
        // with the frame.
        if (!wholeScreen) add([layout] { engine::CSLoader::createNode(getPoolString(layout)); }, true);
        add([layout] { engine::CSLoader::createTimeline(getPoolString(layout)); }, true);
    }

    // A font new at a size takes three frames of its own: one opens it, one sets its hinting up
    // for the size (with a first outline), one loads its shaping tables (with a first measure).
    void addGlyphs(const std::string& font, int size, std::string text, bool pictures) {
        std::vector<char32_t> characters;
        if (!decodeUtf8(text, characters) || characters.empty() || characters[0] < 0x20) return;
        if (!glyphsAdded_.emplace(font, size, text).second) return;
        const bool fontSeen = !fontsAdded_.emplace(font, size).second;
        if (!fontSeen) {
            add([font, size] { engine::FontCache::getInstance()->getFont(font, size); }, true);
            add([font, size, first = characters[0]] {
                engine::FontCache* fonts = engine::FontCache::getInstance();
                fonts->loadOutline(fonts->getFont(font, size), first);
            }, true);
        }
        add([font, size, text = std::move(text), pictures] { loadGlyphs(font, size, text, pictures); }, !fontSeen);
    }

    std::vector<ScreenText> texts_;
    // The layouts in the order their sizes are read, and how many have been.
    std::vector<PoolSlot> layouts_;
    size_t sizesRead_ = 0;
    bool readAhead_ = false;
    std::set<std::tuple<std::string, int, std::string>> glyphsAdded_;
    std::set<std::pair<std::string, int>> fontsAdded_;
};

}  // namespace

void warmUpSteps(engine::Node* owner, std::vector<std::function<void()>> steps) {
    if (owner == nullptr || steps.empty()) return;
    WarmUp* warmUp = WarmUp::create();
    for (std::function<void()>& step : steps) warmUp->add(std::move(step));
    warmUp->begin(owner, false);
}

void renderTextsAhead(engine::Node* owner, engine::Node* root) {
    std::vector<std::function<void()>> steps;
    engine::ui::forEachLabel(root, engine::ui::LabelsIn::Tree, [&](engine::Label* label) {
        // Held, so a label dropped before its turn is not touched.
        steps.emplace_back([held = engine::RefPtr<engine::Label>(label)] { held->getTextTexture(); });
        return true;
    });
    warmUpSteps(owner, std::move(steps));
}

std::function<void()> labelGlyphsStep(engine::ui::Text* label, std::string characters) {
    return [held = engine::RefPtr<engine::ui::Text>(label), characters = std::move(characters)] {
        if (held) loadGlyphs(held->getFontName(), engine::labelPixelSize(held->getFontSize()), characters, true);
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
        if (const auto* warmUp = dynamic_cast<const TextWarmUp*>(child); warmUp != nullptr && warmUp->working()) return true;
    return false;
}

namespace {

void startWarmUp(engine::Node* owner, std::vector<ScreenText> texts, bool first) {
    const auto& loaded = gameState<LoadedTexts>().keys;
    texts.erase(std::remove_if(texts.begin(), texts.end(), [&](const ScreenText& t) { return loaded.count(keyOf(t)) > 0; }),
                texts.end());
    if (owner == nullptr || texts.empty()) return;
    TextWarmUp::start(owner, std::move(texts), first);
}

}  // namespace

void warmUpTexts(engine::Node* owner, std::vector<ScreenText> texts) { startWarmUp(owner, std::move(texts), false); }

void warmUpTextsFirst(engine::Node* owner, std::vector<ScreenText> texts) { startWarmUp(owner, std::move(texts), true); }

void addLayoutTexts(std::vector<ScreenText>& texts, PoolSlot layout, std::initializer_list<int> rows) {
    texts.push_back({layout, {}, "0123456789"});
    for (int row : rows) texts.push_back({layout, {}, getStringById(row)});
}

}  // namespace peaks::ui
