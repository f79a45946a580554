#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace peaks::cardgame {

// The on-disk form of a level file, shared by the game's loader and the build-time level generator.

// Level files exist for levels 1 to kLevelFileCount.
inline constexpr int kLevelFileCount = 4600;

// Repeating XOR key of the level files. It only keeps the JSON from being read as plain text and
// protects nothing, so it is a file-format constant rather than a secret or a setting.
inline constexpr std::string_view levelFileKey = "QmVtRpLkZsXyWnBcHdFjGaUeOiTqPw";
static_assert(levelFileKey.size() == 30);

// Asset name of a level's file, looked up through the asset search paths.
inline std::string levelFilePath(int level) { return "exactly/canada" + std::to_string(level) + ".data"; }

// XOR every byte with the repeating key; applying it twice gives the bytes back.
template <class Bytes>
void scrambleLevelBytes(Bytes& bytes) {
    // The key position wraps by a compare, not a division per byte.
    for (std::size_t i = 0, k = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<typename Bytes::value_type>(static_cast<unsigned char>(bytes[i]) ^
                                                           static_cast<unsigned char>(levelFileKey[k]));
        if (++k == levelFileKey.size()) k = 0;
    }
}

}  // namespace peaks::cardgame
