/*
 * Holds textures in a list ordered by use, with a hash index of iterators into it, so that lookups
 * and evictions need no walk through the list. Find and Insert stamp an entry with the current
 * frame and put it at the front; BeginFrame advances that frame, then evicts from the back by age
 * and by size.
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

void TextureCache::BeginFrame(int64_t idleFrames) {
    ++frame;
    // With idleFrames 3 at frame 10, entries last used before frame 7 go. The order by use lets
    // the loop stop at the first one that stays.
    while (!entries.empty() && entries.back().lastFrame < frame - idleFrames)
        EvictLast();
    EvictOverLimit();
}

CachedTexture* TextureCache::Find(const TextureKey& key) {
    auto it = index.find(key);
    if (it == index.end()) return nullptr;
    // Splicing moves the node itself, so the iterator kept in the index stays valid.
    if (it->second != entries.begin()) entries.splice(entries.begin(), entries, it->second);
    it->second->lastFrame = frame;
    return &it->second->texture;
}

CachedTexture& TextureCache::Insert(const TextureKey& key, const CachedTexture& entry) {
    // Replacing a key destroys its old textures, so pointers from an earlier Find of it must not
    // be used afterwards.
    auto it = index.find(key);
    if (it != index.end()) {
        bytes -= it->second->texture.bytes;
        Destroy(it->second->texture);
        entries.erase(it->second);
        index.erase(it);
    }
    entries.push_front({key, entry, frame});
    index.emplace(key, entries.begin());
    bytes += entry.bytes;
    // The new entry carries this frame's stamp, so it cannot be evicted here and the returned
    // reference holds.
    EvictOverLimit();
    return entries.front().texture;
}

size_t TextureCache::FrameBytes() const {
    size_t used = 0;
    for (const Entry& e : entries) {
        if (e.lastFrame != frame) break;  // most recently used first
        used += e.texture.bytes;
    }
    return used;
}

void TextureCache::SetLimit(size_t limit) {
    byteLimit = limit;
    EvictOverLimit();
}

void TextureCache::Clear() {
    for (Entry& e : entries)
        Destroy(e.texture);
    entries.clear();
    index.clear();
    bytes = 0;
}

void TextureCache::EvictOverLimit() {
    // What this frame or the last has drawn stays even past the limit: evicted, it would only be
    // made again later in this frame or the next, and again after that.
    while (bytes > byteLimit && entries.size() > 1 && entries.back().lastFrame < frame - 1)
        EvictLast();
}

void TextureCache::EvictLast() {
    Entry& last = entries.back();
    bytes -= last.texture.bytes;
    Destroy(last.texture);
    // The key lives in the list entry, so the index is cleared before the entry is popped.
    index.erase(last.key);
    entries.pop_back();
    ++evictions;
}

void TextureCache::Destroy(CachedTexture& entry) {
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    if (entry.outline != nullptr) SDL_DestroyTexture(entry.outline);
    entry.texture = nullptr;
    entry.outline = nullptr;
}

}  // namespace engine::detail
