#include "home/SceneHomeBase.h"

namespace peaks::home {

bool SceneHomeBase::init() { return ui::SceneScreen::init(); }

}  // namespace peaks::home
