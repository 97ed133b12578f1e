#pragma once
// Pictures by resource path ("Sprites/Coin" → <assets>/Sprites/Coin.svg, else .png), kept once
// loaded so skeleton slots and renderers do not look files up again.

#include <string_view>

#include "engine/render/Sprite.h"

namespace engine::detail {

// Who asks for a picture, named in the log line when it is missing.
struct SpriteUser {
    std::string_view component;  // "SpriteRenderer"
    std::string_view object;     // the object's name
    std::string_view field;      // "sprite"
};

// A path with no file logs one line naming the user and gives the missing-picture placeholder;
// later requests for that path are quiet.
Sprite ResourceSprite(std::string_view path, const SpriteUser& user);
// Forgets every kept picture; renderers keep their own copies alive.
void ClearResourceSprites();

}  // namespace engine::detail
