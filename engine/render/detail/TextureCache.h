#pragma once
// Textures made from sprites and text, least recently used first out once their pixel memory
// passes the limit, and any that no frame has drawn for a while: what a level (or a screen) left
// behind is freed soon after it goes, not only once the limit is reached. What the frame being
// drawn or the one before has used is never evicted, so a frame that needs more than the limit
// still draws without making its pictures again every frame.

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/render/Rect.h"

struct SDL_Texture;

namespace engine::detail {

struct TextureKey {
    uint64_t owner = 0;   // sprite or font id
    int64_t variant = 0;  // size bucket, or the packed text settings
    std::string text;

    bool operator==(const TextureKey&) const = default;
};

struct TextureKeyHash {
    size_t operator()(const TextureKey& key) const;
};

struct CachedTexture {
    SDL_Texture* texture = nullptr;
    SDL_Texture* outline = nullptr;  // text only
    int width = 0;
    int height = 0;
    uint64_t version = 0;
    size_t bytes = 0;
    Rect part{0, 0, 1, 1};  // of the picture, in fractions of its size from the top-left
    int64_t madeFrame = 0;  // the painter's frame that rasterised it
};

class TextureCache {
public:
    explicit TextureCache(size_t byteLimit) : byteLimit(byteLimit) {}
    ~TextureCache() { Clear(); }
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // A frame is being drawn: entries that the last `idleFrames` drawn frames did not use go.
    void BeginFrame(int64_t idleFrames);
    // Marks the entry as used by this frame.
    CachedTexture* Find(const TextureKey& key);
    // Takes ownership of the entry's textures.
    CachedTexture& Insert(const TextureKey& key, const CachedTexture& entry);
    void SetLimit(size_t bytes);
    void Clear();

    size_t Bytes() const { return bytes; }
    size_t Count() const { return entries.size(); }
    int64_t Evictions() const { return evictions; }
    // Pixel memory of the entries this frame has used so far.
    size_t FrameBytes() const;

private:
    struct Entry {
        TextureKey key;
        CachedTexture texture;
        int64_t lastFrame = 0;
    };
    void EvictLast();
    void EvictOverLimit();
    static void Destroy(CachedTexture& entry);

    size_t byteLimit;
    size_t bytes = 0;
    int64_t evictions = 0;
    int64_t frame = 0;
    std::list<Entry> entries;  // most recently used first
    std::unordered_map<TextureKey, std::list<Entry>::iterator, TextureKeyHash> index;
};

}  // namespace engine::detail
