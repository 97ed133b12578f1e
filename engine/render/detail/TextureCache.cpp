/*
 * Keeps textures in a list ordered by last use, with a hash index from key to list node. Find
 * moves a hit to the front; Insert adds at the front and, like SetLimit, then drops entries from
 * the back until the byte total fits. The list, the index and the total must change together.
 */
#include "engine/render/detail/TextureCache.h"

#include <SDL2/SDL.h>

#include <functional>

namespace engine::detail {

size_t TextureKeyHash::operator()(const TextureKey& key) const {
    size_t h = std::hash<uint64_t>{}(key.owner);
    h ^= std::hash<int64_t>{}(key.variant) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    if (!key.text.empty()) h ^= std::hash<std::string>{}(key.text) + (h << 6) + (h >> 2);
    return h;
}

CachedTexture* TextureCache::Find(const TextureKey& key) {
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    // splice relinks the node without copying it, so the iterator held in the index stays valid.
    if (it->second != entries.begin()) entries.splice(entries.begin(), entries, it->second);
    return &it->second->second;
}

CachedTexture& TextureCache::Insert(const TextureKey& key, const CachedTexture& entry) {
    auto it = index.find(key);
    // A repeated key replaces the old entry, whose bytes must leave the total before the new ones
    // are added.
    if (it != index.end()) {
        bytes -= it->second->second.bytes;
        Destroy(it->second->second);
        entries.erase(it->second);
        index.erase(it);
    }
    entries.emplace_front(key, entry);
    index.emplace(key, entries.begin());
    bytes += entry.bytes;
    EvictOverLimit();
    return entries.front().second;
}

void TextureCache::SetLimit(size_t limit) {
    byteLimit = limit;
    EvictOverLimit();
}

void TextureCache::Clear() {
    for (Entry& e : entries)
        Destroy(e.second);
    entries.clear();
    index.clear();
    bytes = 0;
}

void TextureCache::EvictOverLimit() {
    // The front entry stays even at a limit of 0, which keeps the reference returned by Insert
    // valid.
    while (bytes > byteLimit && entries.size() > 1) {
        Entry& last = entries.back();
        bytes -= last.second.bytes;
        Destroy(last.second);
        // The index goes first because the key lives in the node that pop_back frees.
        index.erase(last.first);
        entries.pop_back();
        ++evictions;
    }
}

void TextureCache::Destroy(CachedTexture& entry) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    if (entry.outline != nullptr) SDL_DestroyTexture(entry.outline);
    entry.texture = nullptr;
    entry.outline = nullptr;
}

}  // namespace engine::detail
