#include "home/SceneHomeBase.h"

bool SceneHomeBase::init() { return Scene::init(); }
