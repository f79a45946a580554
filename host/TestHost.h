#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/PlatformHost.h"

namespace host {

// A scriptable host: records every call and fires the host's callbacks on command.
class TestHost : public PlatformHost {
public:
    // The answer to a query; codes never set answer 0.
    void setValue(PlatformValue code, int value) { values_[code] = value; }

    int queryPlatformValue(PlatformValue code) override;
    void sendPlatformMessage(PlatformMessage code) override { messages.push_back(code); }
    void logEvent(const std::string& key, const std::string& value) override {
        events.emplace_back(key, value);
    }

    void fireVideoWatched();
    void fireVideoStatus(int status);
    void fireItemBought(int product);

    void clearRecords();

    // The codes as they went to the host.
    std::vector<int> queries;
    std::vector<int> messages;
    std::vector<std::pair<std::string, std::string>> events;

private:
    std::map<int, int> values_;
};

}  // namespace host
