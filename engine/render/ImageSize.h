#pragma once
#include <cstddef>

namespace engine {

// The pixel size written in a PNG or JPEG file's header, read without decoding the picture.
// False for anything else, a cut header, or a size no texture could hold.
bool readImageSize(const unsigned char* data, size_t size, int& width, int& height);

}  // namespace engine
