#include "engine/label/NumberGrouping.h"

#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/unistr.h>

#include <string>

namespace engine {

namespace {

// A number written by ICU in the locale, with Latin digits whatever the locale's own digits.
icu::UnicodeString written(const icu::Locale& locale, int64_t value, UErrorCode& status) {
    return icu::number::NumberFormatter::withLocale(locale).formatInt(value, status).toString(status);
}

}  // namespace

NumberGrouping numberGroupingFor(std::string_view locale) {
    NumberGrouping grouping;
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale((std::string(locale) + "@numbers=latn").c_str());
    const icu::UnicodeString many = written(icuLocale, 1234567890123LL, status);
    const icu::UnicodeString thousand = written(icuLocale, 1000, status);
    if (U_FAILURE(status)) return grouping;
    // The groups read from the right: the first is the primary size, the next the secondary.
    int groups[2] = {0, 0};
    int found = 0, digits = 0;
    UChar32 separator = ',';
    for (int32_t i = many.length(); i > 0 && found < 2;) {
        const UChar32 c = many.char32At(--i);
        if (c >= '0' && c <= '9') {
            ++digits;
            continue;
        }
        if (found == 0) separator = c;
        groups[found++] = digits;
        digits = 0;
    }
    if (found == 0) return grouping;
    // No-break and narrow no-break spaces are written as a plain space.
    grouping.separator = separator == '.' ? '.' : (separator == ' ' || separator == 0x00A0 || separator == 0x202F) ? ' ' : ',';
    grouping.primary = groups[0];
    grouping.secondary = found > 1 ? groups[1] : groups[0];
    grouping.minimumLeading = thousand.indexOf(separator) < 0 ? 2 : 1;
    return grouping;
}

}  // namespace engine
