#pragma once
#include <string>
#include <vector>

#include "engine/layout/ActionTimeline.h"

namespace engine {

class Node;

// Builds node trees and timelines from layout files (docs/layout-format.md). Files are
// found through FileUtils under the names the game uses (they end in ".csb"; the content
// is our JSON). A missing or damaged file gives nullptr, never a half-built tree.
class CSLoader {
public:
    // The file's node tree; the root is autoreleased like any new node. Each file is
    // parsed once per full path until engine::resetEngine(); trees are built from that.
    static Node* createNode(const std::string& file);
    // A new timeline of the file, unbound and standing still at frame 0. A file without
    // a timeline section gives an empty timeline (duration 0) that changes nothing.
    // Timelines of one file share its parsed keys, read once per full path until
    // engine::resetEngine().
    static ActionTimeline* createTimeline(const std::string& file);
    // The font size the file gives the text node at `path` (node names, from the root's children
    // down), read from the parsed file with no node built; 0 when the file or node is missing or
    // the node is no text. A screen loading its fonts ahead learns their sizes here.
    static float textFontSize(const std::string& file, const std::vector<std::string>& path);
    // The distinct font sizes of all the file's own text nodes, smallest first (none for a
    // missing or damaged file): a screen's texts loaded ahead in every size its labels use.
    static std::vector<float> textFontSizes(const std::string& file);
    // Reads and parses the file on a worker thread, so that a later use finds it parsed (or
    // waits only for the rest): a large screen's file takes most of a frame. True when it
    // started; nothing for a file parsed and unchanged, being read or not found, nor while
    // nothing draws, where every file is read when first used.
    static bool preload(const std::string& file);
    // Whether a preload of the file is still under way.
    static bool isPreloading(const std::string& file);
    // Whether a preload of any file is.
    static bool isPreloadingAny();
};

}  // namespace engine
