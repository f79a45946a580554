// A language file of any bytes, split into rows and cells.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Language.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    const auto rows = peaks::parseLanguageFile(bytes);
    size_t cells = 0;
    for (const auto& row : rows) cells += row.size();
    return cells > size + 1 ? 1 : 0;
}
