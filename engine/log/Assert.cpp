#include "engine/log/Assert.h"

#include <cstdlib>
#include <string>

#include "engine/log/Log.h"

namespace engine::detail {

void AssertFailed(std::string_view file, int line, std::string_view condition,
                  std::string_view contract) {
    // The compiler is given absolute paths, or with ccache paths relative to the build folder
    // ("../../engine/..."); either way the line names the file as the project does.
    if (file.starts_with(SF_PROJECT_ROOT))
        file.remove_prefix(std::string_view(SF_PROJECT_ROOT).size());
    while (file.starts_with("../") || file.starts_with("./"))
        file.remove_prefix(file.find('/') + 1);
    LogError(std::string(file) + ":" + std::to_string(line) + ": " + std::string(condition) +
             " failed: " + std::string(contract));
    std::abort();
}

}  // namespace engine::detail
