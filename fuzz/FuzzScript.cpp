// Scripted input, which also carries every level's stored solution.

#include "engine/app/ScriptRunner.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    engine::ScriptRunner::FromText(std::string(fuzz::Text(data, size)), "fuzz.jsonl");
    return 0;
}
