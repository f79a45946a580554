#pragma once
#include <functional>

#include "core/names/Names.h"

namespace peaks {

// The engine's notification centre addressed by the names of names/NoticeNames.h.
void postNotice(NoticeName name);
void observeNotice(void* target, NoticeName name, std::function<void()> callback);

}  // namespace peaks
