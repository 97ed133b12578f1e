#include "engine/render/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/render/detail/SpriteData.h"
#include "engine/render/detail/SvgBucket.h"
#include "engine/render/detail/SvgRoot.h"

namespace engine {
namespace detail {

SpriteData::~SpriteData() {
    if (bitmap != nullptr) SDL_FreeSurface(bitmap);
}

}  // namespace detail

namespace {

// An SVG that declares no size on its root tag is measured by a raster in this square, whose fit
// then gives its size.
constexpr int kSvgUndeclaredSide = 256;

// Ids start at 1 and are not reused, so a cached texture keyed by the id of a destroyed sprite
// can't be taken for a new one's. The counter has no lock: create sprites from one thread at a
// time.
uint64_t NextSpriteId() {
    static uint64_t next = 1;
    return next++;
}

// Weak pointers let a picture die with its last Sprite. The expired slot stays and is refilled by
// the next Load of that name.
std::unordered_map<std::string, std::weak_ptr<detail::SpriteData>>& Registry() {
    static std::unordered_map<std::string, std::weak_ptr<detail::SpriteData>> registry;
    return registry;
}

bool ReadWholeFile(const std::string& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Only the first 4096 bytes are searched, which leaves room for an XML prolog or comments before
// the tag without scanning a whole bitmap.
bool LooksLikeSvg(const std::string& bytes) {
    return bytes.substr(0, 4096).find("<svg") != std::string::npos;
}

// The root tag must at least be closed; SDL_image 2.6 leaks what it parsed from a file it then
// refuses, so text that is plainly cut off does not go to it.
bool HasClosedRootTag(const std::string& bytes) {
    size_t start = bytes.find("<svg");
    return start != std::string::npos && bytes.find('>', start) != std::string::npos;
}

// The size an SVG without a declared one rasterises to; nothing when it does not rasterise.
std::optional<Vec2> MeasureByRaster(const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* surface =
        rw ? IMG_LoadSizedSVG_RW(rw, kSvgUndeclaredSide, kSvgUndeclaredSide) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (surface == nullptr) return std::nullopt;
    Vec2 size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    return size;
}

// The size comes from the file's text, so loading parses nothing and rasterises nothing: the
// picture is rasterised when first drawn, at the size it is drawn (a file that then fails to
// rasterise logs it and draws the placeholder). Only a file that declares no size is rasterised
// small to learn one, so a declared size never decides how much memory a load takes.
void LoadSvg(detail::SpriteData& sprite, std::string bytes) {
    if (!HasClosedRootTag(bytes)) {
        LogError("Sprite file " + sprite.name +
                 " is not a valid SVG image (the svg tag is not closed); drawing a placeholder");
        return;
    }
    std::optional<Vec2> declared = detail::DeclaredSvgSize(bytes);
    std::optional<Vec2> measured = declared ? declared : MeasureByRaster(bytes);
    if (!measured) {
        LogError("Sprite file " + sprite.name + " is not a valid SVG image (" + IMG_GetError() +
                 "); drawing a placeholder");
        return;
    }
    Vec2 size = *measured;
    const float longest = std::max(size.x, size.y);
    if (longest > detail::kMaxSvgRasterSide) {
        LogWarning("Sprite file " + sprite.name + " declares " +
                   std::to_string(std::lround(size.x)) + "x" + std::to_string(std::lround(size.y)) +
                   " pixels; using at most " +
                   std::to_string(std::lround(detail::kMaxSvgRasterSide)) + " on its longer side");
        size = size * (detail::kMaxSvgRasterSide / longest);
    }
    sprite.kind = detail::SpriteKind::Svg;
    sprite.nativeSize = size;
    sprite.svgText = std::move(bytes);
}

void LoadBitmap(detail::SpriteData& sprite, const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close the stream itself, even on failure; the SVG loader above has
    // no such argument and needs its own close.
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    SDL_Surface* converted =
        decoded ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (decoded) SDL_FreeSurface(decoded);
    if (converted == nullptr) {
        LogError("Sprite file " + sprite.name + " is not a valid image (" + IMG_GetError() +
                 "); drawing a placeholder");
        return;
    }
    sprite.kind = detail::SpriteKind::Bitmap;
    sprite.bitmap = converted;
    sprite.nativeSize = {static_cast<float>(converted->w), static_cast<float>(converted->h)};
}

std::shared_ptr<detail::SpriteData> LoadFile(const std::string& file) {
    auto sprite = std::make_shared<detail::SpriteData>();
    sprite->id = NextSpriteId();
    sprite->name = file;
    std::string bytes;
    if (!ReadWholeFile(file, bytes)) {
        LogError("Sprite file " + file + " could not be read; drawing a placeholder");
    } else if (bytes.empty()) {
        LogError("Sprite file " + file + " is empty; drawing a placeholder");
    } else if (LooksLikeSvg(bytes)) {
        LoadSvg(*sprite, std::move(bytes));
    } else {
        LoadBitmap(*sprite, bytes);
    }
    return sprite;
}

}  // namespace

Sprite Sprite::Load(const std::string& file) {
    // A broken record is registered too, so while a copy of it lives the file is neither read nor
    // logged again.
    std::weak_ptr<detail::SpriteData>& slot = Registry()[file];
    if (auto existing = slot.lock()) return Sprite(std::move(existing));
    auto sprite = LoadFile(file);
    slot = sprite;
    return Sprite(std::move(sprite));
}

Sprite Sprite::FromPixels(const std::string& name, int width, int height, const uint8_t* rgba) {
    auto sprite = std::make_shared<detail::SpriteData>();
    sprite->id = NextSpriteId();
    sprite->name = name;
    if (width <= 0 || height <= 0 || rgba == nullptr) {
        LogError("Sprite " + name + " has no pixels (" + std::to_string(width) + "x" +
                 std::to_string(height) + "); drawing a placeholder");
        return Sprite(std::move(sprite));
    }
    sprite->bitmap = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (sprite->bitmap == nullptr) {
        LogError("Sprite " + name + " could not be created (" + SDL_GetError() + ")");
        return Sprite(std::move(sprite));
    }
    sprite->kind = detail::SpriteKind::Bitmap;
    sprite->nativeSize = {static_cast<float>(width), static_cast<float>(height)};
    Sprite result(std::move(sprite));
    // Fills the new surface and raises the version before any texture exists, so the first texture
    // already has these pixels.
    result.UpdatePixels(rgba);
    return result;
}

void Sprite::UpdatePixels(const uint8_t* rgba) {
    if (!data || data->bitmap == nullptr || rgba == nullptr) return;
    SDL_Surface* s = data->bitmap;
    // Source rows are packed without padding: a picture 320 wide is read at 1280 bytes per row.
    // The surface's own pitch may be larger.
    SDL_ConvertPixels(s->w, s->h, SDL_PIXELFORMAT_RGBA32, rgba, s->w * 4, SDL_PIXELFORMAT_ARGB8888,
                      s->pixels, s->pitch);
    ++data->version;
}

void Sprite::UpdateArgbPixels(const uint8_t* argb) {
    if (!data || data->bitmap == nullptr || argb == nullptr) return;
    SDL_Surface* s = data->bitmap;
    const size_t row = static_cast<size_t>(s->w) * 4;
    for (int y = 0; y < s->h; ++y)
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    argb + y * row, row);
    ++data->version;
}

bool Sprite::IsValid() const {
    return data && data->kind != detail::SpriteKind::Broken;
}

bool Sprite::IsSvg() const {
    return data && data->kind == detail::SpriteKind::Svg;
}

Vec2 Sprite::NativeSize() const {
    return data ? data->nativeSize : Vec2{detail::kPlaceholderSize, detail::kPlaceholderSize};
}

const std::string& Sprite::Name() const {
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    return data ? data->name : none;
}

}  // namespace engine
