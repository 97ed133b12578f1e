/*
 * Turns a block of text into measured lines for one font. LayOutText splits at each '\n', sends
 * the paragraph through WrapParagraph if there is a wrap width or keeps it whole, then measures
 * the finished lines to get the block's width and height. A null font gives an empty layout with
 * zero sizes.
 */
#include "engine/render/detail/TextLayout.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace engine::detail {
namespace {

int LineWidth(TTF_Font* face, const std::string& text) {
    if (text.empty()) return 0;
    int w = 0;
    int h = 0;
    TTF_SizeUTF8(face, text.c_str(), &w, &h);
    return w;
}

// Greedy word wrap; runs of spaces at a break are dropped.
void WrapParagraph(TTF_Font* face, std::string_view paragraph, int wrapWidth,
                   std::vector<TextLine>& out) {
    std::string line;
    size_t pos = 0;
    bool hasWord = false;
    // pos may equal the size, so an empty paragraph still yields one empty line.
    while (pos <= paragraph.size()) {
        size_t end = paragraph.find(' ', pos);
        if (end == std::string_view::npos) end = paragraph.size();
        std::string_view word = paragraph.substr(pos, end - pos);
        pos = end + 1;
        if (word.empty() && end < paragraph.size()) continue;
        std::string candidate = hasWord ? line + " " + std::string(word) : std::string(word);
        // The first word is taken unchecked, so a word wider than wrapWidth stays whole on its own
        // line. At 10 px a character and wrapWidth 50, "aa bb cc" becomes "aa bb" (exactly 50
        // fits) and "cc".
        if (hasWord && wrapWidth > 0 && LineWidth(face, candidate) > wrapWidth) {
            out.push_back({line, 0});
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        hasWord = true;
    }
    out.push_back({line, 0});
}

}  // namespace

TextLayout LayOutText(_TTF_Font* face, std::string_view text, int wrapWidth) {
    TextLayout layout;
    if (face == nullptr) return layout;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string_view paragraph =
            text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
        if (wrapWidth > 0) {
            WrapParagraph(face, paragraph, wrapWidth, layout.lines);
        } else {
            layout.lines.push_back({std::string(paragraph), 0});
        }
        if (nl == std::string_view::npos) break;
        start = nl + 1;
    }
    for (TextLine& line : layout.lines) {
        line.width = LineWidth(face, line.text);
        layout.width = std::max(layout.width, line.width);
    }
    layout.lineSkip = TTF_FontLineSkip(face);
    int count = static_cast<int>(layout.lines.size());
    // Each pass above adds at least one line, so count is never 0. Three lines with skip 20 and
    // font height 18 give 2 * 20 + 18 = 58.
    layout.height = (count - 1) * layout.lineSkip + TTF_FontHeight(face);
    return layout;
}

}  // namespace engine::detail
