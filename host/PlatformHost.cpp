/*
 * Keeps the current host in one atomic pointer, null until one is set.
 */
#include "host/PlatformHost.h"

#include <atomic>

namespace host {

namespace {
std::atomic<PlatformHost*> g_host{nullptr};
}

void setCurrentHost(PlatformHost* h) { g_host.store(h); }

PlatformHost* currentHost() { return g_host.load(); }

}  // namespace host
