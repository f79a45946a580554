// A node's custom property text of any bytes, read as a number and as key/value pairs.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/layout/CustomProperty.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    (void)engine::customPropertyNumber(text);
    for (const char* key : {"len", "end", "left", ""}) {
        (void)engine::customPropertyValue(text, key);
        (void)engine::customPropertyFloat(text, key, 0);
    }
    return 0;
}
