/*
 * Builds a range's names up front and finds one by its offset: with first 1, number 3 reads index
 * 2.
 */
#include "cardgame/cards/FrameNames.h"

namespace peaks::cardgame {

FrameNames::FrameNames(const char* prefix, int first, int last) : prefix_(prefix), first_(first) {
    for (int n = first; n <= last; ++n) names_.push_back(prefix_ + std::to_string(n) + ".png");
}

const std::string& FrameNames::operator[](int n) const {
    const long at = static_cast<long>(n) - first_;
    if (at >= 0 && at < static_cast<long>(names_.size())) return names_[static_cast<size_t>(at)];
    // other_ is shared, so the next outside number changes what an earlier reference shows.
    other_ = prefix_ + std::to_string(n) + ".png";
    return other_;
}

}  // namespace peaks::cardgame
