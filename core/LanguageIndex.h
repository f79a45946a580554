#pragma once
#include <array>
#include <string_view>

#include "core/Language.h"

namespace peaks {

// Which language each column of the language tables holds, by the folder code of its
// translations. The indices with their own font file are the scripts a western font lacks;
// of those, all but Hindi (29) are written without spaces between words and break lines by
// character.
inline constexpr std::array<std::string_view, kLangColumns> kLanguageCodes = {
    "en",       // 0 English
    "fr",       // 1 French
    "de",       // 2 German
    "es",       // 3 Spanish
    "ja",       // 4 Japanese
    "ko",       // 5 Korean
    "pt_BR",    // 6 Portuguese (Brazil)
    "zh_Hans",  // 7 Simplified Chinese
    "zh_Hant",  // 8 Traditional Chinese
    "th",       // 9 Thai
    "it",       // 10 Italian
    "km",       // 11 Khmer
    "ru",       // 12 Russian
    "tr",       // 13 Turkish
    "id",       // 14 Indonesian
    "lo",       // 15 Lao
    "my",       // 16 Burmese
    "vi",       // 17 Vietnamese
    "bo",       // 18 Tibetan
    "ms",       // 19 Malay
    "pl",       // 20 Polish
    "nl",       // 21 Dutch
    "sv",       // 22 Swedish
    "da",       // 23 Danish
    "nb",       // 24 Norwegian Bokmål
    "fi",       // 25 Finnish
    "cs",       // 26 Czech
    "uk",       // 27 Ukrainian
    "dz",       // 28 Dzongkha
    "hi",       // 29 Hindi
};

// The column of a translation folder code ("pt_BR"); -1 for a code not in the table.
int languageIndexForCode(std::string_view code);

// The column for a POSIX locale such as "ru_RU.UTF-8": by its language, Chinese by the script
// of its region ("zh_TW" is Traditional), any Portuguese as Brazil's and Norwegian as Bokmål;
// 0 for "C", "POSIX", an empty or an unknown locale.
int languageIndexForLocale(std::string_view locale);

}  // namespace peaks
