#pragma once
// Pictures and fonts of UI components by resource path, looked up once per path.

#include <string_view>

#include "engine/render/Font.h"
#include "engine/render/Sprite.h"

namespace engine::detail {

// "UI/btnPlay" → <assets>/UI/btnPlay.svg, else .png. A path with no file logs one line naming
// `user` (the object and field asking) and gives an empty sprite, so the image draws as a plain
// rectangle in its colour; later requests for that path are quiet.
Sprite UISprite(std::string_view path, std::string_view user);
// "Fonts/Rounded" → .ttf, else .otf; the default font (logged once) when there is none.
Font UIFont(std::string_view path, std::string_view user);
// Forgets every path looked up (tests that change the assets root).
void ClearUIResources();

}  // namespace engine::detail
