#pragma once
#include <initializer_list>
#include <string>

#include "core/events/ActivitiesManager.h"
#include "engine/storage/UserDefault.h"
#include "names/KeyNames.h"

// Run counts that keep every registered event but `kept` from starting (far above its fair
// share), so a test sees the calendar start only the events it is about.
inline void holdOtherEvents(std::initializer_list<int> kept) {
    std::string counts;
    for (int type = 0; type < peaks::kActivityCount; ++type) {
        bool keep = false;
        for (int k : kept) keep = keep || k == type;
        if (type > 0) counts += "*";
        // The tournament starts by its round rule, never by its count: its 0 keeps the floor of the
        // fair share at 0, which the others' counts must stand above to be held.
        const bool held = peaks::ActivitiesManager::isRegistered(type) && !keep && type != peaks::kActivityTournament;
        counts += held ? "20" : "0";
    }
    engine::UserDefault::getInstance()->setStringForKey(keys::activities_valid.text, counts);
}
