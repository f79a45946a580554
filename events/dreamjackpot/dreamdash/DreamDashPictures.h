#pragma once

namespace peaks::dreamdash {

// The dream dash's two sprite sheets (its pictures and its board backdrops), loaded once.
void loadDreamDashPictures();

}  // namespace peaks::dreamdash
