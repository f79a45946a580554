#include "home/SceneHomeBase.h"

namespace peaks::home {

bool SceneHomeBase::init() { return Scene::init(); }

}  // namespace peaks::home
