/*
 * Opens TrueType files through SDL_ttf and measures text with them. A Font shares a FontData,
 * which opens a face for each pixel size when first asked and keeps it until the FontData dies.
 * Load hands out the same FontData for a file while some Font still holds it, and a Font without
 * data resolves to the default font at each use.
 */
#include "engine/render/Font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/log/Log.h"
#include "engine/render/detail/FontData.h"
#include "engine/render/detail/TextLayout.h"

namespace engine {
namespace detail {

// Tries TTF_Init once and remembers the outcome, so a failure is logged a single time and later
// calls just return false.
bool EnsureTtf() {
    static bool isReady = false;
    static bool hasFailed = false;
    if (isReady) return true;
    if (hasFailed) return false;
    if (TTF_Init() != 0) {
        LogError(std::string("Text rendering is unavailable: ") + TTF_GetError());
        hasFailed = true;
        return false;
    }
    isReady = true;
    return true;
}

FontData::~FontData() {
    for (auto& [size, face] : faces)
        if (face != nullptr) TTF_CloseFont(face);
}

_TTF_Font* FontData::At(int sizePx) {
    sizePx = std::clamp(sizePx, 1, 512);
    auto it = faces.find(sizePx);
    if (it != faces.end()) return it->second;
    TTF_Font* face = EnsureTtf() ? TTF_OpenFont(file.c_str(), sizePx) : nullptr;
    if (face == nullptr && !hasLoggedError) {
        LogError("Font file " + file + " could not be opened (" + TTF_GetError() + ")");
        hasLoggedError = true;
    }
    // A failed open is stored as null too, so the file isn't tried again at that size for every
    // piece of text.
    faces.emplace(sizePx, face);
    return face;
}

}  // namespace detail

namespace {

uint64_t NextFontId() {
    static uint64_t next = 1;
    return next++;
}

// Opening a face checks that the file really is a font.
std::shared_ptr<detail::FontData> OpenFontFile(const std::string& file) {
    auto data = std::make_shared<detail::FontData>();
    data->id = NextFontId();
    data->file = file;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return data;
    data->hasLoggedError = true;  // the caller logs a failed open
    data->isValid = data->At(16) != nullptr;
    // Switched back on so that a later failure at another size is still reported, once.
    data->hasLoggedError = false;
    return data;
}

const char* const kDefaultFontFiles[] = {
    "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};

std::shared_ptr<detail::FontData> DefaultFontData() {
    // The search runs on first use and its result is kept for the whole run. If no candidate
    // opens, the last return still gives a non-null FontData, so Font::Data can be dereferenced
    // either way.
    static std::shared_ptr<detail::FontData> data = [] {
        for (const char* file : kDefaultFontFiles) {
            auto candidate = OpenFontFile(file);
            if (candidate->isValid) return candidate;
        }
        LogError("No default font found (looked for Comfortaa and DejaVu Sans); text is not drawn");
        return OpenFontFile(kDefaultFontFiles[0]);
    }();
    return data;
}

}  // namespace

Font Font::Load(const std::string& file) {
    static std::unordered_map<std::string, std::weak_ptr<detail::FontData>> registry;
    // The registry holds weak pointers and so keeps no font open by itself. A file that fails
    // leaves its slot empty, and the next Load tries it again.
    std::weak_ptr<detail::FontData>& slot = registry[file];
    if (auto existing = slot.lock()) return Font(std::move(existing));
    auto data = OpenFontFile(file);
    if (!data->isValid) {
        LogError("Font file " + file + " could not be opened; using the default font");
        return Default();
    }
    slot = data;
    return Font(std::move(data));
}

Font Font::Default() {
    return Font(DefaultFontData());
}

detail::FontData* Font::Data() const {
    // Resolving here makes Font() and Font::Default() compare equal, as both yield the same
    // pointer.
    return data ? data.get() : DefaultFontData().get();
}

bool Font::IsValid() const {
    return Data()->isValid;
}

const std::string& Font::Name() const {
    return Data()->file;
}

Vec2 Font::Measure(std::string_view text, float sizePx, float wrapWidth) const {
    if (text.empty()) return {};
    int px = std::max(1, static_cast<int>(std::lround(sizePx)));
    _TTF_Font* face = Data()->At(px);
    if (face == nullptr) return {};
    // Measured at the rounded size the renderer uses, then scaled to the size asked for.
    float scale = sizePx / static_cast<float>(px);
    // The wrap width is converted to the rounded size. At sizePx 20.25, px is 20 and scale 1.0125,
    // so a width of 200 becomes 197. It stays at least 1 because 0 stands for no wrapping.
    int wrap = wrapWidth > 0 ? std::max(1, static_cast<int>(wrapWidth / scale)) : 0;
    detail::TextLayout layout = detail::LayOutText(face, text, wrap);
    return {layout.width * scale, layout.height * scale};
}

}  // namespace engine
