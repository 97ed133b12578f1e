/*
 * Opens FFmpeg's shared libraries at run time and fills a table of function pointers from the list
 * in the header. The first LoadFfmpeg call does the work, and its result, good or bad, is kept for
 * the whole process.
 */
#include "engine/video/detail/FfmpegApi.h"

#include <dlfcn.h>

#include <mutex>

namespace engine::detail {
namespace {

// The library that matches the headers the game was built with.
std::string Soname(const char* library) {
    const std::string name(library);
    const int major = name == "avformat"  ? LIBAVFORMAT_VERSION_MAJOR
                      : name == "avcodec" ? LIBAVCODEC_VERSION_MAJOR
                      : name == "avutil"  ? LIBAVUTIL_VERSION_MAJOR
                                          : LIBSWSCALE_VERSION_MAJOR;
    // With major 61, "avcodec" becomes "libavcodec.so.61".
    return "lib" + name + ".so." + std::to_string(major);
}

struct Loaded {
    FfmpegApi api;
    std::string error;
    bool isLoaded = false;
};

Loaded Load() {
    Loaded loaded;
    auto find = [&](const char* library, const char* name) -> void* {
        // The first failure stops all further lookups, so the error names the original cause.
        if (!loaded.error.empty()) return nullptr;
        const std::string soname = Soname(library);
        // Kept open for the life of the process: the decoder's threads may call in at any time.
        void* handle = dlopen(soname.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* why = dlerror();
            loaded.error = "cannot load " + soname + (why ? std::string(" (") + why + ")" : "");
            return nullptr;
        }
        void* symbol = dlsym(handle, name);
        if (symbol == nullptr) loaded.error = soname + " has no " + name;
        return symbol;
    };
// The header's own declaration gives each pointer its type, so the avutil entry av_frame_alloc
// becomes a typed api.av_frame_alloc found in that library.
#define SF_FFMPEG_FIND(library, name) \
    loaded.api.name = reinterpret_cast<decltype(&::name)>(find(#library, #name));
    SF_FFMPEG_FUNCTIONS(SF_FFMPEG_FIND)
#undef SF_FFMPEG_FIND
    loaded.isLoaded = loaded.error.empty();
    return loaded;
}

}  // namespace

const FfmpegApi* LoadFfmpeg(std::string& error) {
    // Initialising a function-local static is thread-safe, and a failed load is not tried again.
    static const Loaded loaded = Load();
    if (!loaded.isLoaded) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.api;
}

}  // namespace engine::detail
