// Sound file headers (RIFF/WAVE and Ogg), read without decoding.

#include "engine/audio/detail/ClipFile.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::detail::ReadClipFile(data, size);
    return 0;
}
