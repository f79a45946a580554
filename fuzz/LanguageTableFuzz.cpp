// A language file of any bytes, split into rows and cells; each cell (broken UTF-8, lone
// surrogates, characters no font holds, words longer than any line) then goes through what a
// label does with it: line breaks by each script's rules, digit grouping, and a wrapped label
// over the built fonts, fallbacks included, drawn into its picture.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/LabelText.h"
#include "core/Language.h"
#include "core/LanguageIndex.h"
#include "engine/base/Engine.h"
#include "engine/label/FontCache.h"
#include "engine/label/Label.h"
#include "engine/label/TextBreaks.h"
#include "engine/platform/FileUtils.h"

namespace {

// Lines are pieces of the text in order: joined again, they give it back.
bool keepsTheText(const std::string& text, const std::string& broken) {
    std::string joined;
    for (char c : broken)
        if (c != '\n') joined += c;
    std::string plain;
    for (char c : text)
        if (c != '\n') plain += c;
    return broken.empty() || joined == plain;
}

bool offsetsInside(const std::vector<size_t>& offsets, size_t size) {
    for (size_t i = 0; i < offsets.size(); ++i)
        if (offsets[i] == 0 || offsets[i] >= size || (i > 0 && offsets[i] <= offsets[i - 1])) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    const auto rows = peaks::parseLanguageFile(bytes);
    size_t cells = 0;
    for (const auto& row : rows) cells += row.size();
    if (cells > size + 1) return 1;

    engine::FileUtils::getInstance()->setAssetRoot(PEAKS_ASSET_DIR);
    peaks::useLanguageFontsAsFallback();
    // Bounded, so an input of many cells stays quick.
    size_t left = 8;
    for (const auto& row : rows) {
        for (size_t c = 0; c < row.size() && left > 0; ++c, --left) {
            const std::string& text = row[c];
            const int language = static_cast<int>(c % peaks::kLangColumns);
            const auto code = peaks::kLanguageCodes[static_cast<size_t>(language)];
            if (!offsetsInside(engine::lineBreakOffsets(text, code), text.size())) __builtin_trap();
            if (!offsetsInside(engine::characterOffsets(text), text.size())) __builtin_trap();
            const std::string valid = engine::validUtf8(text);
            if (!engine::isValidUtf8(valid)) __builtin_trap();
            if (!keepsTheText(text, peaks::breakLines(text, 3, language))) __builtin_trap();
            peaks::formatThousands(text, language);
            engine::Label* label = engine::Label::createWithTTF(text, peaks::getLanguageFontFile(text, language), 18);
            label->setLineBreakLocale(std::string(code));
            label->setMaxLineWidth(static_cast<float>(8 + text.size() % 120));
            for (const auto& line : label->getLines())
                if (!engine::isValidUtf8(line)) __builtin_trap();
            label->getTextTexture();
        }
    }
    // The autoreleased labels go with the engine.
    engine::resetEngine();
    return 0;
}
