#pragma once
#include <functional>

namespace engine {
class Node;
namespace ui {
class Text;
}
}  // namespace engine

namespace peaks {

// A label given the text of an id (setLabelText with an id) keeps that id, its line count and
// its box, so that switching the language sets it again in the new language: every open popup
// follows the switch, not only the screens that listen for it. A label then given a text of its
// own (by setLabelText, or by setString) forgets the id.
void rememberTextId(engine::ui::Text* label, int textId, int lines, float boxWidth, float boxHeight);
void forgetTextId(engine::ui::Text* label);
// The id a label's text came from; -1 for a text of its own.
int rememberedTextId(const engine::ui::Text* label);

// Sets every remembered label under the node (and the node itself) again from its id, then runs
// the redraw of each node that sets texts of its own (deepest first).
void redrawLanguageTexts(engine::Node* root);
// The same after a switch from `fromLanguage`: a label given a table's text of its own (not by
// id) is also set to the same row's text in the new language.
void redrawLanguageTexts(engine::Node* root, int fromLanguage);
// What the node runs to set its own texts again in a new language (a screen's refreshView).
// Kept with the node; set again, it replaces the one before.
void redrawOnLanguageSwitch(engine::Node* node, std::function<void()> redraw);

}  // namespace peaks
