// The remote-configuration answer, as any server or proxy may send it.

#include <string>

#include "fuzz/FuzzSupport.h"
#include "sdk/detail/RemoteConfigAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    std::string problem;
    sdk::detail::ParseRemoteConfigAnswer(std::string(fuzz::Text(data, size)), "fuzz", problem);
    return 0;
}
