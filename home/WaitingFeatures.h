#pragma once

namespace peaks::home {

// An entry of the home's hooks that no feature has filled yet. Each is said once a run in the
// log, naming the feature it waits for, so a missing feature never goes unnoticed.
enum class HookKind { Icon, Popup, Layer };
void noteWaitingFeature(HookKind kind, int index);
// The feature an entry belongs to, as the log names it.
const char* waitingFeatureName(HookKind kind, int index);

}  // namespace peaks::home
