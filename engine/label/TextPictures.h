#pragma once
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

// The text pictures labels rendered last, by what decides their pixels (font, size, box,
// alignment, lines), shared by every label that draws the same: a screen's repeated texts and a
// screen opened again take their pictures instead of rendering them. A picture is never changed
// once kept (a label whose text changes renders or finds another). A label keeps only its first
// picture here, so a counter or a clock ticking adds none. The ones no label holds are let go,
// the least recently used first, above a budget of bytes.
class TextPictures {
public:
    static TextPictures* getInstance();
    static void destroyInstance();

    static constexpr size_t kBudgetBytes = 4u << 20;

    // The picture kept under the key, marked as the most recently used; nullptr when none is.
    Texture2D* find(std::string_view key);
    void keep(std::string key, Texture2D* picture);
    // Lets every picture go (the fallback fonts changed what a text draws with).
    void clear();
    // Bytes of the pictures kept, those labels hold included.
    size_t bytes() const { return bytes_; }
    size_t count() const { return byKey_.size(); }

private:
    TextPictures() = default;
    using Entry = std::pair<std::string, RefPtr<Texture2D>>;
    void trim();
    std::list<Entry> recent_;  // most recently used first
    std::unordered_map<std::string_view, std::list<Entry>::iterator> byKey_;
    size_t bytes_ = 0;
};

}  // namespace engine
