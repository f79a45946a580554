/*
 * Finds the byte offsets where UTF-8 text may be cut, either for lines or between visible
 * characters, checks and repairs the encoding, and names a text's script. ICU break iterators do
 * the searching; iteratorFor makes them on demand and offsets() points them at each text in turn.
 * For Korean and Japanese, lineBreakOffsets then removes some of the breaks found. The iterators
 * are shared and carry the text being scanned, so two threads must not use them at once.
 */
#include "engine/label/TextBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

namespace engine {

namespace {

// Japanese and Chinese are broken by the strict rules: small kana, the prolonged sound mark and
// iteration marks never start a line.
std::string icuLocaleFor(std::string_view locale) {
    // Without an underscore find returns npos and the whole code is the language; "zh_Hant" gives
    // "zh" and so "zh@lb=strict".
    const std::string_view language = locale.substr(0, locale.find('_'));
    if (language == "ja" || language == "zh") return std::string(language) + "@lb=strict";
    return std::string(locale);
}

// Making an iterator loads its rules and dictionaries: each is made once and reused, found
// again without building a name.
icu::BreakIterator* iteratorFor(std::string_view locale, bool lines) {
    using Made = std::map<std::string, std::unique_ptr<icu::BreakIterator>, std::less<>>;
    // Two maps are needed because the same locale name may ask for both kinds of iterator.
    static Made lineIterators, characterIterators;
    Made& made = lines ? lineIterators : characterIterators;
    auto it = made.find(locale);
    if (it != made.end()) return it->second.get();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale icuLocale(icuLocaleFor(locale).c_str());
    std::unique_ptr<icu::BreakIterator> iterator(lines ? icu::BreakIterator::createLineInstance(icuLocale, status)
                                                       : icu::BreakIterator::createCharacterInstance(icuLocale, status));
    // A failure is remembered as a null entry, so it is not tried again; offsets() then reports no
    // breaks for that locale.
    if (U_FAILURE(status)) iterator.reset();
    return made.emplace(std::string(locale), std::move(iterator)).first->second.get();
}

// The offsets an iterator finds inside a valid UTF-8 text, into `out`.
void offsets(icu::BreakIterator* iterator, std::string_view text, std::vector<size_t>& out) {
    out.clear();
    if (iterator == nullptr || text.empty() || !isValidUtf8(text)) return;
    UErrorCode status = U_ZERO_ERROR;
    UText ut = UTEXT_INITIALIZER;
    utext_openUTF8(&ut, text.data(), static_cast<int64_t>(text.size()), &status);
    if (U_FAILURE(status)) return;
    iterator->setText(&ut, status);
    if (U_SUCCESS(status)) {
        // The scan begins at 0 without reporting it, and the size test drops the end of the text:
        // "ab cd" yields 3 and 5, of which only 3 is kept.
        for (int32_t at = iterator->next(); at != icu::BreakIterator::DONE; at = iterator->next())
            if (at > 0 && static_cast<size_t>(at) < text.size()) out.push_back(static_cast<size_t>(at));
    }
    // The iterator works on its own shallow clone, which still refers to the caller's bytes, so it
    // must be given a new text before it is used again.
    utext_close(&ut);
}

UChar32 codePointBefore(std::string_view text, size_t at) {
    int32_t i = static_cast<int32_t>(at);
    UChar32 c = 0;
    // Reads backwards from the offset, so `at` must be above 0; the offsets found above are.
    U8_PREV(reinterpret_cast<const uint8_t*>(text.data()), 0, i, c);
    return c;
}

UChar32 codePointAt(std::string_view text, size_t at) {
    int32_t i = static_cast<int32_t>(at);
    UChar32 c = 0;
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, static_cast<int32_t>(text.size()), c);
    return c;
}

UScriptCode scriptOf(UChar32 c) {
    UErrorCode status = U_ZERO_ERROR;
    const UScriptCode script = uscript_getScript(c, &status);
    // Common equals none of the scripts tested in keepsTogether, so a failed lookup leaves the
    // break in place.
    return U_SUCCESS(status) ? script : USCRIPT_COMMON;
}

// U+30FC, the prolonged sound mark, has the script Common, so the script test alone would miss it.
bool isKatakana(UChar32 c) { return c == 0x30FC || scriptOf(c) == USCRIPT_KATAKANA; }

// Breaks ICU allows that a reader of the language would not: Korean is broken at its spaces,
// not between the syllables of a word; in Japanese a katakana word and a kanji with the kana
// ending it stay together.
bool keepsTogether(std::string_view language, UChar32 before, UChar32 after) {
    // Both sides must be Hangul, so a break after a space or next to a Latin word stays.
    if (language == "ko") return scriptOf(before) == USCRIPT_HANGUL && scriptOf(after) == USCRIPT_HANGUL;
    if (language == "ja")
        return (isKatakana(before) && isKatakana(after)) ||
               (scriptOf(before) == USCRIPT_HAN && scriptOf(after) == USCRIPT_HIRAGANA);
    return false;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(text.size());
    // ICU indexes with int32_t, so a longer text is refused before the narrowed length is used.
    if (text.size() > static_cast<size_t>(INT32_MAX)) return false;
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        if (c < 0) return false;
    }
    return true;
}

std::string validUtf8(std::string_view text) {
    if (isValidUtf8(text)) return std::string(text);
    std::string out;
    out.reserve(text.size() + 8);
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
    for (int32_t i = 0; i < length;) {
        const int32_t from = i;
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        // U8_NEXT gives a negative value for an ill-formed sequence and still advances. Each
        // becomes the three bytes of U+FFFD, so "a", a stray FF and "b" grow from 3 bytes to 5.
        if (c < 0)
            out += "\xEF\xBF\xBD";
        else
            out.append(text.data() + from, static_cast<size_t>(i - from));
    }
    return out;
}

std::vector<size_t> lineBreakOffsets(std::string_view text, std::string_view locale) {
    std::vector<size_t> out;
    lineBreakOffsets(text, locale, out);
    return out;
}

void lineBreakOffsets(std::string_view text, std::string_view locale, std::vector<size_t>& out) {
    offsets(iteratorFor(locale, true), text, out);
    const std::string_view language = locale.substr(0, locale.find('_'));
    if (language != "ko" && language != "ja") return;
    // Offsets exist only for valid text and lie strictly inside it, so there is a whole character
    // to decode on either side.
    std::erase_if(out, [&](size_t at) { return keepsTogether(language, codePointBefore(text, at), codePointAt(text, at)); });
}

std::vector<size_t> characterOffsets(std::string_view text) {
    std::vector<size_t> out;
    offsets(iteratorFor("", false), text, out);
    return out;
}

const char* shapingScript(std::string_view text) {
    const auto* s = reinterpret_cast<const uint8_t*>(text.data());
    const auto length = static_cast<int32_t>(std::min<size_t>(text.size(), INT32_MAX));
    for (int32_t i = 0; i < length;) {
        UChar32 c = 0;
        U8_NEXT(s, i, length, c);
        if (c < 0) continue;
        const UScriptCode script = scriptOf(c);
        // Digits, spaces and most punctuation are Common and many combining marks Inherited, so
        // they are passed over: "12 ไทย" gives "Thai".
        if (script != USCRIPT_COMMON && script != USCRIPT_INHERITED && script != USCRIPT_UNKNOWN)
            return uscript_getShortName(script);
    }
    return "Zyyy";
}

}  // namespace engine
