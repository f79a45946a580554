#pragma once

namespace peaks::board {

// The board events' own sheet, loaded once by the screens that draw from it.
void loadBoardPictures();

}  // namespace peaks::board
