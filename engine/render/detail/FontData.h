#pragma once
// The shared state behind a Font: one opened TrueType face per pixel size.

#include <cstdint>
#include <map>
#include <string>

struct _TTF_Font;

namespace engine::detail {

struct FontData {
    FontData() = default;
    FontData(const FontData&) = delete;
    FontData& operator=(const FontData&) = delete;
    ~FontData();

    // The face at `sizePx` (clamped to 1..512), opened on first use; null when the file
    // cannot be opened (logged once).
    _TTF_Font* At(int sizePx);

    uint64_t id = 0;
    std::string file;
    bool isValid = false;
    bool hasLoggedError = false;
    std::map<int, _TTF_Font*> faces;
};

// True once TTF_Init succeeded; logs the failure once.
bool EnsureTtf();

}  // namespace engine::detail
