#pragma once

namespace peaks::merge {

// The merge game's sheet (items by name, cells, marks); loaded by every merge screen.
void loadMergePictures();

constexpr const char* kBubblePicture = "traveller/cheap/bubble.png";
constexpr const char* kHintPicture = "traveller/cheap/merge_hint.png";
constexpr const char* kSelectionPicture = "traveller/cheap/selection.png";
constexpr const char* kBuildCheckPicture = "traveller/worry/conc_singer.png";

}  // namespace peaks::merge
