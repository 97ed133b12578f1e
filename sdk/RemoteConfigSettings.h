#pragma once
// Where the local remote configuration fetches from.

#include <cstdint>
#include <string>

namespace sdk {

struct RemoteConfigSettings {
    // An http(s) address answering a JSON object of key to text, number or boolean (or the same
    // object under "entries"). Empty: no remote values, every fetch fails and the defaults stay.
    std::string url;
    // Seconds of real time a fetch may take before it counts as failed; > 0.
    double timeoutSeconds = 10.0;
    // Largest answer accepted, bytes; > 0.
    uint64_t maxBytes = 64u << 10;
};

}  // namespace sdk
