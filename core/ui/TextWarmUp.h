#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "core/names/Names.h"

namespace engine {
class Node;
}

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
// Whether all these texts have been loaded since the engine started.
bool textsWarmed(const std::vector<ScreenText>& texts);
// Whether a warm-up started under owner is still loading.
bool isWarmingUp(const engine::Node* owner);

// What a screen built from `layout` shows, for warmUpTexts: the texts of the language table's rows
// given and the digits, in every size of the file's labels.
void addLayoutTexts(std::vector<ScreenText>& texts, PoolSlot layout, std::initializer_list<int> rows);

}  // namespace peaks::ui
