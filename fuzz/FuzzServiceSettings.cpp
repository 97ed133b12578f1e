// services.json, which a player or a packager may edit by hand.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "sdk/ServiceSettings.h"

// Writes the input bytes to a temporary file named after the process, then loads the settings from
// it, since the loader takes a path. The inner block closes the stream first, so the load sees the
// whole input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path file = [] {
        fuzz::QuietLog();
        return std::filesystem::temp_directory_path() /
               ("stickfling-fuzz-services-" + std::to_string(getpid()) + ".json");
    }();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    sdk::ServiceSettings::Load(file);
    return 0;
}
