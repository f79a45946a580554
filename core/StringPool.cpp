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

std::string getPoolString(int slot) {
    if (slot < 0 || slot >= kPoolSlotCount) return {};
    const char* text = reinterpret_cast<const char*>(kStringPool[slot]);
    return std::string(text, strnlen(text, kPoolSlotSize));
}

}  // namespace peaks
