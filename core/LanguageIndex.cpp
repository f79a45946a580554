/*
 * Maps translation codes and POSIX locales to a column of the language tables, cutting a locale
 * down to a code before the lookup.
 */
#include "core/LanguageIndex.h"

namespace peaks {

int languageIndexForCode(std::string_view code) {
    for (size_t i = 0; i < kLanguageCodes.size(); ++i)
        if (kLanguageCodes[i] == code) return static_cast<int>(i);
    return -1;
}

int languageIndexForLocale(std::string_view locale) {
    // language[_REGION][.charset][@modifier]
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Without an underscore this is npos, and substr then keeps the whole string; "pt_PT" splits
    // into "pt" and "PT".
    const auto underscore = locale.find('_');
    const std::string_view language = locale.substr(0, underscore);
    const std::string_view region = underscore == std::string_view::npos ? "" : locale.substr(underscore + 1);

    if (language == "zh") {
        // Chinese locales name a region; the columns are by script.
        const bool traditional = region == "TW" || region == "HK" || region == "MO";
        return languageIndexForCode(traditional ? "zh_Hant" : "zh_Hans");
    }
    if (language == "pt") return languageIndexForCode("pt_BR");
    if (language == "no" || language == "nn") return languageIndexForCode("nb");
    const int index = languageIndexForCode(language);
    // An unlisted language such as "C" comes back as -1 and is turned into column 0.
    return index > 0 ? index : 0;
}

}  // namespace peaks
