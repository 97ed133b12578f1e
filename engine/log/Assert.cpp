#include "engine/log/Assert.h"

#include <cstdlib>
#include <string>

#include "engine/log/Log.h"

namespace engine::detail {

void AssertFailed(std::string_view file, int line, std::string_view condition,
                  std::string_view contract) {
    // The build may name sources relative to its own folder ("../../engine/..."); the project's
    // path reads better.
    while (file.starts_with("../") || file.starts_with("./"))
        file.remove_prefix(file.find('/') + 1);
    LogError(std::string(file) + ":" + std::to_string(line) + ": " + std::string(condition) +
             " failed: " + std::string(contract));
    std::abort();
}

}  // namespace engine::detail
