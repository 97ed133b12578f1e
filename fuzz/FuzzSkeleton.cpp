// Skeleton files: bones, slots, skins and animations.

#include "engine/anim/SkeletonData.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    engine::SkeletonData::Parse(fuzz::Text(data, size), "fuzz.json");
    return 0;
}
