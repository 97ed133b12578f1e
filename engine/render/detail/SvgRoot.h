#pragma once
// The root tag of an SVG file, read and rewritten from the text alone. Its declared size is read
// without rasterising (a hostile file's "30000 x 30000" would take the memory of a full-size raster
// first), and its box can be narrowed to one part of the picture, so that a picture far larger
// than the screen is rasterised only where it shows.

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Vector.h"
#include "engine/render/Rect.h"

namespace engine::detail {

// The root's width and height (plain numbers or px, pt, pc, mm, cm, in at 96 per inch, as the
// rasteriser reads them), a side not given taken from the viewBox; nothing when that gives no
// finite positive size.
std::optional<Vec2> DeclaredSvgSize(std::string_view svg);

// The same picture cut to `part` (fractions of its width and height from the top-left), declared
// `width` x `height` pixels, so that rasterising it at that size gives the pixels the whole
// picture has there at the matching scale. Nothing when the root does not map its box straight
// onto its size (no declared size or box, or a box of another shape centred in it).
std::optional<std::string> SvgPartText(std::string_view svg, const Rect& part, int width,
                                       int height);

}  // namespace engine::detail
