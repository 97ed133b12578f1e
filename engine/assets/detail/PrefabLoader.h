#pragma once
// Turns prefab text into a checked asset, or logs one line and returns null.

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PrefabAsset;

std::shared_ptr<const PrefabAsset> LoadPrefabText(const std::string& path, std::string_view text);

}  // namespace engine
