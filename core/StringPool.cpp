#include "core/StringPool.h"

#include <cstring>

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

std::string getPoolString(PoolSlot slot) {
    if (slot.index < 0 || slot.index >= kPoolSlotCount) return {};
    const char* text = reinterpret_cast<const char*>(kStringPool[slot.index]);
    return std::string(text, strnlen(text, kPoolSlotSize));
}

}  // namespace peaks
