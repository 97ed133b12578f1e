// An SVG file's root tag, read for its size and rewritten to show one part of its picture.

#include <string>
#include <string_view>

#include "engine/render/detail/SvgRoot.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view svg(reinterpret_cast<const char*>(data), size);
    engine::detail::DeclaredSvgSize(svg);
    engine::detail::SvgPartText(svg, engine::Rect{0.25f, 0.5f, 0.5f, 0.25f}, 64, 32);
    return 0;
}
