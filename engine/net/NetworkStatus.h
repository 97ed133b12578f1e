#pragma once
// Whether the device has some network connection at all (not whether a server answers).

#include <optional>

namespace engine {

// True when an interface other than loopback is up and has an address.
bool HasNetworkConnection();

// Forces the answer of HasNetworkConnection (tests, offline play); nullopt asks the system again.
void OverrideNetworkConnection(std::optional<bool> isConnected);

}  // namespace engine
