#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/names/Names.h"

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace peaks::ui {

// A text a screen will show: the screen's layout file, the path of slots to the label in it (or
// to the node whose "Text" label it is; none for every size the file's labels use), and the text
// (for a number, the digits it may use).
struct ScreenText {
    PoolSlot layout;
    std::vector<PoolSlot> path;
    std::string text;
};

// The font size the layout gives the label a screen text names, read with no node built; 0 when
// the file has no such label.
float screenTextSize(const ScreenText& text);

// The first text laid out in a font at a size pays for the font's shaping tables and for each
// glyph, and the first build of a layout for reading its file: more than a frame has when a
// screen opens at a busy moment (a win). Called ahead of it, this loads those under owner, a
// layout or a few glyphs a frame, until all are loaded or owner leaves; the screens then build
// from loaded layouts and glyphs. Texts loaded since the engine started are not loaded again,
// and warm-ups started together take turns, one working in a frame. Nothing the player sees
// changes.
void warmUpTexts(engine::Node* owner, std::vector<ScreenText> texts);
// As warmUpTexts, for a screen that may open by itself soon (from the popup queue): it works
// before every other warm-up, which waits while it does; still one warm-up works in a frame.
void warmUpTextsFirst(engine::Node* owner, std::vector<ScreenText> texts);
// Whether all these texts have been loaded since the engine started.
bool textsWarmed(const std::vector<ScreenText>& texts);
// Whether a warm-up started under owner is still loading.
bool isWarmingUp(const engine::Node* owner);

// Work done ahead of a busy moment under owner (a particle file read, a panel's pictures), a
// few steps a frame within the warm-ups' budget and in turn with them, until all have run or
// owner leaves.
void warmUpSteps(engine::Node* owner, std::vector<std::function<void()>> steps);
// The pictures of the text labels now under root, rendered ahead under owner as warmUpSteps
// does, so a panel shown later (a result) draws them without rendering one. A label whose text
// changes after is rendered again as usual.
void renderTextsAhead(engine::Node* owner, engine::Node* root);

// A step for warmUpSteps: loads the glyphs of `characters` in a built label's own font and
// size, drawn once too (the digits a count will show), so its next texts render from loaded glyphs.
std::function<void()> labelGlyphsStep(engine::ui::Text* label, std::string characters);

// What a screen built from `layout` shows, for warmUpTexts: the texts of the language table's rows
// given and the digits, in every size of the file's labels.
void addLayoutTexts(std::vector<ScreenText>& texts, PoolSlot layout, std::initializer_list<int> rows);

}  // namespace peaks::ui
