// A ".plist" text of any bytes, parsed and read the way sheets and particle files are.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/sprites/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::PlistValue root;
    if (engine::parsePlist(text, root)) {
        (void)root.getString("textureFileName");
        (void)root.getBool("rotated");
        (void)root.asBool();
    }
    (void)engine::parsePlistRect(text);
    (void)engine::parsePlistSize(text);
    (void)engine::parsePlistPoint(text);
    return 0;
}
