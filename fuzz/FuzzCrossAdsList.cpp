// The cross-promotion list ("ad_inhouse"), as any server may send it, and the record each entry
// is stored as: nothing may crash, and a stored record reads back as the same game.

#include <cstdlib>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "services/CrossAdsInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string text(fuzz::Text(data, size));
    std::string problem;
    if (auto list = CrossAdsInfo::ParseList(text, problem))
        for (const CrossAdsInfo& info : *list) {
            std::optional<CrossAdsInfo> stored = CrossAdsInfo::FromJson(info.ToJson());
            if (!stored || stored->id != info.id) std::abort();
        }
    CrossAdsInfo::FromJson(text);
    return 0;
}
