#pragma once
#include <string>

#include "core/names/Names.h"

namespace peaks {

// Internal names of the game (layout files, child nodes) addressed by slot; the slots are
// named in names/PoolNames.h.
// The array lives in a file generated at build time from assets/pool/strings.txt.
inline constexpr int kPoolSlotCount = 3800;
inline constexpr int kPoolSlotSize = 64;
// A slot outside the pool names nothing: its text is empty, so no layout or child matches it.
inline constexpr PoolSlot kNoSlot{kPoolSlotCount};
// Each stored byte is the plain byte minus this value (mod 256).
inline constexpr unsigned char kPoolCipherConstant = 0x2B;

extern unsigned char kStringPool[kPoolSlotCount][kPoolSlotSize];

// Adds the constant back to every byte. Only the first call of a run changes the array,
// so a second load of the language table cannot garble the names.
void decipherStringPool();
bool isStringPoolDeciphered();

// The text of a slot up to its zero byte; an empty string for a slot outside 0..3799. Once
// deciphered the texts are made once and kept, so a lookup during play takes no memory.
const std::string& getPoolString(PoolSlot slot);

}  // namespace peaks
