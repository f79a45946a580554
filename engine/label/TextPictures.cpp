#include "engine/label/TextPictures.h"

#include <iterator>

#include "engine/base/Engine.h"
#include "engine/render/Texture2D.h"

namespace engine {

namespace {
TextPictures* s_pictures = nullptr;
}

TextPictures* TextPictures::getInstance() {
    return engineInstance(s_pictures, [] { return new TextPictures(); }, &TextPictures::destroyInstance);
}

void TextPictures::destroyInstance() {
    delete s_pictures;
    s_pictures = nullptr;
}

Texture2D* TextPictures::find(std::string_view key) {
    auto it = byKey_.find(key);
    if (it == byKey_.end()) return nullptr;
    recent_.splice(recent_.begin(), recent_, it->second);
    return it->second->second.get();
}

void TextPictures::keep(std::string key, Texture2D* picture) {
    if (picture == nullptr || byKey_.count(key) > 0) return;
    recent_.emplace_front(std::move(key), RefPtr<Texture2D>(picture));
    byKey_.emplace(recent_.front().first, recent_.begin());
    bytes_ += picture->getMemoryBytes();
    trim();
}

void TextPictures::clear() {
    byKey_.clear();
    recent_.clear();
    bytes_ = 0;
}

void TextPictures::trim() {
    // Pictures labels still hold are in use: they count as just used and move to the front, so the
    // next trim finds the ones to let go at the back without walking past them again.
    for (size_t looked = 0, n = recent_.size(); bytes_ > kBudgetBytes && looked < n; ++looked) {
        auto last = std::prev(recent_.end());
        if (last->second->getReferenceCount() > 1) {
            recent_.splice(recent_.begin(), recent_, last);
            continue;
        }
        bytes_ -= last->second->getMemoryBytes();
        byKey_.erase(last->first);
        recent_.erase(last);
    }
}

}  // namespace engine
