/*
 * Loads skeleton data by path and keeps one shared copy for each path string. Load looks in the
 * map first and reads the file only on a miss. Callers share ownership with the map, so dropping
 * an entry never invalidates data in use.
 */
#include "engine/scenerender/SkeletonDataCache.h"

#include <functional>
#include <map>
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/Assets.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>>& Cache() {
    static std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> cache;
    return cache;
}

std::shared_ptr<const SkeletonData> Read(std::string_view path, std::string_view user) {
    if (auto file = Assets::Resolve(path, ".json")) return SkeletonData::Load(*file);
    LogError(std::string(user) + ": skeleton '" + std::string(path) + "' has no .json under " +
             Assets::Root().string() + "; showing nothing");
    auto empty = std::make_shared<SkeletonData>();
    empty->Name = std::string(path);
    return empty;
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonDataCache::Load(std::string_view path,
                                                            std::string_view user) {
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    auto data = Read(path, user);
    cache.emplace(std::string(path), data);
    return data;
}

void SkeletonDataCache::ReleaseUnused() {
    // A count of 1 means the map holds the last reference.
    std::erase_if(Cache(), [](const auto& entry) { return entry.second.use_count() == 1; });
}

void SkeletonDataCache::Clear() {
    Cache().clear();
}

}  // namespace engine
