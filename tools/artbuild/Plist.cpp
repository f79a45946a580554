/*
 * Builds the text of a sheet's plist in memory from frame positions that are already settled;
 * nothing here touches the disk, so the caller writes the result.
 */
#include "Plist.h"

#include <algorithm>
#include <sstream>

namespace artbuild {

std::string sheetPlist(std::vector<PlacedFrame> frames, int width, int height, const std::string& textureName) {
    // The list came in by value, so this sort leaves the caller's order alone.
    std::sort(frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    // Frames are neither trimmed nor turned, hence the zero offset and a colour rectangle equal to
    // the source size: a 10 x 20 picture placed at 2,2 gives frame {{2,2},{10,20}} and
    // sourceColorRect {{0,0},{10,20}}.
    for (const auto& f : frames) {
        o << "        <key>" << f.name << "</key>\n        <dict>\n"
          << "            <key>frame</key>\n            <string>{{" << f.x << "," << f.y << "},{" << f.w << ","
          << f.h << "}}</string>\n"
          << "            <key>offset</key>\n            <string>{0,0}</string>\n"
          << "            <key>rotated</key>\n            <false/>\n"
          << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << f.w << "," << f.h
          << "}}</string>\n"
          << "            <key>sourceSize</key>\n            <string>{" << f.w << "," << f.h << "}</string>\n"
          << "        </dict>\n";
    }
    // The size is that of the whole sheet, gaps included.
    o << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
      << "        <key>format</key>\n        <integer>2</integer>\n"
      << "        <key>realTextureFileName</key>\n        <string>" << textureName << "</string>\n"
      << "        <key>size</key>\n        <string>{" << width << "," << height << "}</string>\n"
      << "        <key>textureFileName</key>\n        <string>" << textureName << "</string>\n"
      << "    </dict>\n</dict>\n</plist>\n";
    return o.str();
}

}  // namespace artbuild
