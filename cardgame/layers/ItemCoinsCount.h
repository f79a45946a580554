#pragma once
#include "core/ItemCoinsCount.h"
