#include "host/TestHost.h"

#include "host/HostCallbacks.h"

namespace host {

int TestHost::queryPlatformValue(PlatformValue code) {
    queries.push_back(code);
    auto it = values_.find(code);
    return it == values_.end() ? 0 : it->second;
}

void TestHost::fireVideoWatched() { sendVideoWatched(); }
void TestHost::fireVideoStatus(int status) { sendVideoStatus(status); }
void TestHost::fireItemBought(int product) { notifyItemBought(product); }

void TestHost::clearRecords() {
    queries.clear();
    messages.clear();
    events.clear();
}

}  // namespace host
