/*
 * Reads and writes number lists kept as "*"-separated text in UserDefault. splitInts and intAt
 * share pieceValue and both skip empty pieces, so they agree on every index.
 */
#include "merge/StoredText.h"

#include <algorithm>
#include <cstdlib>

#include "core/TextFormat.h"
#include "engine/storage/UserDefault.h"

namespace peaks::merge {

std::string readText(const StoredKey& key) {
    return engine::UserDefault::getInstance()->getStringForKey(key.str().c_str(), std::string());
}

void writeText(const StoredKey& key, const std::string& text) {
    engine::UserDefault::getInstance()->setStringForKey(key.str().c_str(), text);
}

namespace {
int pieceValue(const std::string& piece) {
    const long v = std::strtol(piece.c_str(), nullptr, 10);
    // Numbers outside plus or minus 2147483647 read as 0 instead of wrapping in the cast.
    return v > 2147483647L || v < -2147483647L ? 0 : static_cast<int>(v);
}
}  // namespace

std::vector<int> splitInts(const std::string& text) {
    std::vector<int> out;
    for (const std::string& piece : splitString(text, "*", true)) out.push_back(pieceValue(piece));
    return out;
}

int intAt(const std::string& text, size_t index) {
    size_t start = 0, seen = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('*', start), text.size());
        // seen grows only for non-empty pieces, because the length test comes first. In "5**7"
        // index 1 skips the gap between the stars and returns 7.
        if (end > start && seen++ == index) return pieceValue(text.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}

std::string joinTerminated(const std::vector<int>& values) {
    std::string out;
    for (int v : values) out += std::to_string(v) + "*";
    return out;
}

std::string joinInts(const std::vector<int>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) out += (i ? "*" : "") + std::to_string(values[i]);
    return out;
}

}  // namespace peaks::merge
