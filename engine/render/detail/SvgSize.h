#pragma once
// The size an SVG file declares on its root tag, read from the text alone: rasterising a file to
// learn its size lets a hostile one ("30000 x 30000") take the memory of a full-size raster first.

#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

namespace engine::detail {

// The root's width and height (plain numbers or px, pt, pc, mm, cm, in at 96 per inch, as the
// rasteriser reads them), a side not given taken from the viewBox; nothing when that gives no
// finite positive size.
std::optional<Vec2> DeclaredSvgSize(std::string_view svg);

}  // namespace engine::detail
