/*
 * Reports whether the device has a usable network interface. A forced answer, kept in one
 * function-local static, wins over the system; without one the interface list is walked until the
 * first match.
 */
#include "engine/net/NetworkStatus.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

namespace engine {
namespace {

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
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return false;
    bool isConnected = false;
    for (ifaddrs* entry = list; entry && !isConnected; entry = entry->ifa_next) {
        // getifaddrs can list an interface that has no address, and its ifa_addr is then null.
        if (!entry->ifa_addr) continue;
        int family = entry->ifa_addr->sa_family;
        unsigned flags = entry->ifa_flags;
        isConnected = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) &&
                      (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return isConnected;
}

}  // namespace engine
