#pragma once
#include <string>

namespace engine::ui {
class Text;
}

namespace peaks {

// Text helpers behind every label of the game: font by language, fitting scale, line breaks
// and digit grouping. The label-bound setters build on these.

inline constexpr const char* kWesternFontFile = "revoke/add_inall_west.ttf";

// Every byte printable ASCII (32..126); the empty text counts as western.
bool isWesternText(const std::string& text);
// False for the languages written without spaces between words (4, 5, 7, 8, 9, 11, 15, 16, 18, 28).
bool usesSpaces();
bool usesSpaces(int language);
// The font for a text: the western font for western text, else the language's own font
// ("revoke/add_in<N>.ttf" where it has one, the western font otherwise).
// The names are made once per language, so a label set again builds none.
const std::string& getLanguageFontFile(const std::string& text);
const std::string& getLanguageFontFile(const std::string& text, int language);

// The box a layout gives a label: "W*H" in points. False when the property is shorter than
// 3 characters or has no second piece.
bool parseLabelBox(const std::string& property, float& width, float& height);
// Scale that fits content (w, h) into (boxW, boxH): the smaller ratio, capped at 1.05
// (1.3 for language 29). With heightAllowance, language 29 may also grow 1.3 times taller.
float fitLabelScale(float w, float h, float boxW, float boxH, int language, bool heightAllowance);

// Breaks text into n lines of nearly equal numbers of words, the first lines taking the extra
// ones. For languages without spaces a line ends only where the language's line-break rules allow
// (a Thai word, a Japanese phrase), as near as it can to an equal share of the characters; a
// text with too few such places is cut between characters, each kept with its marks.
// Invalid UTF-8 in character mode gives "". A count below 1 is taken as 1.
std::string breakLines(const std::string& text, int lines);
std::string breakLines(const std::string& text, int lines, int language);

// The digits grouped as the current (or given) language writes amounts: "1,234,567" in
// English, "1.234.567" in German, "1 234 567" in French, "12,34,567" in Hindi; Spanish and
// Polish leave four digits ungrouped. A leading minus sign stays in front of the digits.
std::string formatThousands(int number);
std::string formatThousands(const std::string& digits);
std::string formatThousands(const std::string& digits, int language);

// The language fonts become the fallback of every label, so a character a label's font lacks
// (another language's name, a name the cut fonts did not keep) is drawn from the font that has it.
void useLanguageFontsAsFallback();

// Label-bound setters. Each sets the font for the new text and the current language, then
// fits the label to the "W*H" box its layout gives it (a label without a box keeps its scale).
// A null label is ignored.
void setLanguageFont(engine::ui::Text* label);
void setLabelText(engine::ui::Text* label, int textId);
void setLabelText(engine::ui::Text* label, int textId, int lines);
void setLabelText(engine::ui::Text* label, const std::string& text);
void setLabelText(engine::ui::Text* label, const std::string& text, int lines);
// The text of an id fitted to the given box instead of the layout's.
void setLabelText(engine::ui::Text* label, int textId, float boxWidth, float boxHeight);
// Sets the font for the label's current text and fits it to the given box.
void fitTextToBox(engine::ui::Text* label, float boxWidth, float boxHeight);

}  // namespace peaks
