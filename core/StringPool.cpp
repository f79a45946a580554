/*
 * Turns the ciphered pool into plain text once, then serves slot texts by reference. Lookups made
 * before decipherStringPool() return the still ciphered bytes.
 */
#include "core/StringPool.h"

#include <cstring>
#include <vector>

namespace peaks {

namespace {
bool deciphered = false;
}

void decipherStringPool() {
    if (deciphered) return;
    unsigned char* bytes = &kStringPool[0][0];
    for (int i = 0; i < kPoolSlotCount * kPoolSlotSize; ++i)
        bytes[i] = static_cast<unsigned char>(bytes[i] + kPoolCipherConstant);
    deciphered = true;
}

bool isStringPoolDeciphered() { return deciphered; }

namespace {
std::string slotText(int index) {
    const char* text = reinterpret_cast<const char*>(kStringPool[index]);
    // The bound stops the read at 64 bytes when a slot has no zero byte.
    return std::string(text, strnlen(text, kPoolSlotSize));
}
}  // namespace

const std::string& getPoolString(PoolSlot slot) {
    static const std::string none;
    if (slot.index < 0 || slot.index >= kPoolSlotCount) return none;
    if (!deciphered) {
        // Still ciphered: the array changes later, so nothing is kept.
        static std::string scratch;
        // The next early lookup overwrites this text, so copy it to keep it.
        scratch = slotText(slot.index);
        return scratch;
    }
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> all;
        all.reserve(kPoolSlotCount);
        for (int i = 0; i < kPoolSlotCount; ++i) all.push_back(slotText(i));
        return all;
    }();
    return texts[static_cast<size_t>(slot.index)];
}

}  // namespace peaks
