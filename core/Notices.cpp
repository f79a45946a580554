/*
 * Passes notices to the engine's notification centre by their text, which is what pairs a poster
 * with its observers.
 */
#include "core/Notices.h"

#include "engine/base/NotificationCenter.h"

namespace peaks {

void postNotice(NoticeName name) { engine::NotificationCenter::getInstance()->postNotification(name.text); }

void observeNotice(void* target, NoticeName name, std::function<void()> callback) {
    engine::NotificationCenter::getInstance()->addObserver(target, name.text, std::move(callback));
}

}  // namespace peaks
