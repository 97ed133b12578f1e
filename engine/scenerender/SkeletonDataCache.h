#pragma once
// Shared skeleton descriptions by resource path: "Skeletons/test_head" is
// <assets>/Skeletons/test_head.json, parsed once and shared by every instance.

#include <memory>
#include <string_view>

namespace engine {

struct SkeletonData;

class SkeletonDataCache {
public:
    // Never null: a missing or broken file logs one line naming `user` (who asked, for the log)
    // and gives an empty skeleton, which is cached too.
    static std::shared_ptr<const SkeletonData> Load(std::string_view path,
                                                    std::string_view user = "Skeleton");
    // Forgets skeletons nothing else holds (after a level is destroyed).
    static void ReleaseUnused();
    static void Clear();
};

}  // namespace engine
