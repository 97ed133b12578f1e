/*
 * Decides whether the device is connected: an override wins, then a web build asks the browser,
 * and other builds scan the system's interfaces.
 */
#include "engine/net/NetworkStatus.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {
namespace {

// A function-local static is built on first use, so it is ready even for calls made during static
// initialisation.
std::optional<bool>& Override() {
    static std::optional<bool> value;
    return value;
}

}  // namespace

void OverrideNetworkConnection(std::optional<bool> isConnected) {
    Override() = isConnected;
}

bool HasNetworkConnection() {
    if (Override()) return *Override();
#ifdef __EMSCRIPTEN__
    // A page sees no network interfaces; the browser says whether it is online.
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
#endif
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool isConnected = false;
    for (ifaddrs* entry = list; entry && !isConnected; entry = entry->ifa_next) {
        // An interface without an address has a null ifa_addr, which must be skipped before its
        // family is read.
        if (!entry->ifa_addr) continue;
        int family = entry->ifa_addr->sa_family;
        unsigned flags = entry->ifa_flags;
        isConnected = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
                      (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    // getifaddrs allocates the list, so the loop stops through its condition instead of returning,
    // and this line still runs.
    freeifaddrs(list);
    return isConnected;
}

}  // namespace engine
