#pragma once
// Lines of a text block at one pixel size: shared by measuring and rendering so both agree.

#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace engine::detail {

struct TextLine {
    std::string text;
    int width = 0;  // pixels
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0;     // widest line
    int height = 0;    // first line's top to last line's bottom
    int lineSkip = 0;  // from one line's top to the next
};

// Breaks at '\n' and, when wrapWidth > 0, between words so lines stay within wrapWidth.
TextLayout LayOutText(_TTF_Font* face, std::string_view text, int wrapWidth);

}  // namespace engine::detail
