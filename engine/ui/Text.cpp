/*
 * Turns a string and its style into one draw item per Draw call, placed by the alignment inside
 * the rect that the draw context supplies. The font is looked up on first use and kept until
 * SetFont drops it; PreferredSize and Draw share that font and the same wrapping rule. The font
 * size is kept positive by the constructor, Awake and SetFontSize.
 */
#include "engine/ui/Text.h"

#include <string>

#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIDrawContext.h"
#include "engine/ui/detail/UIResources.h"

namespace engine {
namespace {

// Thickness of the bold stroke, as a share of the font size.
constexpr float kBoldWidth = 0.04f;

}  // namespace

Text::Text(TextDef d) : def(std::move(d)) {
    if (def.fontSize <= 0) def.fontSize = TextDef{}.fontSize;
}

void Text::Awake() {
    // The constructor already replaces a bad size without logging, so this reports only one that
    // got into def after it.
    if (def.fontSize > 0) return;
    LogError("Text '" + GetGameObject().Path() + "': fontSize " + std::to_string(def.fontSize) +
             " is not positive; using " + std::to_string(TextDef{}.fontSize));
    def.fontSize = TextDef{}.fontSize;
}

void Text::SetFontSize(float size) {
    if (size <= 0) {
        LogError("Text '" + GetGameObject().Path() + "': fontSize " + std::to_string(size) +
                 " is not positive; keeping " + std::to_string(def.fontSize));
        return;
    }
    def.fontSize = size;
}

void Text::SetFont(AssetPath path) {
    def.font = std::move(path);
    font = {};
    isFontResolved = false;
}

Font Text::GetFont() const {
    if (!isFontResolved) {
        // Set whatever the lookup returns, so a font is looked up once per path and not on each
        // draw.
        isFontResolved = true;
        font = def.font.IsEmpty()
                   ? Font::Default()
                   : detail::UIFont(def.font.path, "Text '" + GetGameObject().Path() + "'");
    }
    return font;
}

Vec2 Text::PreferredSize() const {
    RectTransform* rect = GetRectTransform();
    // A width of 0 stands for no wrapping, as in Draw. When wrapping, the height depends on the
    // rect's current width.
    float wrap = def.isWrapped && rect ? rect->Size().x : 0.0f;
    return GetFont().Measure(def.text, def.fontSize, wrap);
}

void Text::Draw(const UIDrawContext& context) {
    Color color = def.color.WithAlpha(def.color.a * context.alpha);
    if (def.text.empty() || color.a <= 0.0f) return;
    // The enum runs row by row in threes, so its order must not change: LowerCenter is 7, 7 % 3 =
    // 1 gives 0.5 across and 7 / 3 = 2 gives 1 down.
    int anchor = static_cast<int>(def.alignment);
    constexpr float kFractions[3] = {0.0f, 0.5f, 1.0f};
    constexpr TextAlign kAligns[3] = {TextAlign::Left, TextAlign::Center, TextAlign::Right};
    float across = kFractions[anchor % 3];
    float down = kFractions[anchor / 3];  // 0 at the top: the frame below runs y down
    const Rect& area = context.rect;

    TextDraw item{.text = def.text,
                  .font = GetFont(),
                  .size = def.fontSize,
                  .transform = context.TopLeftFrame(area) *
                               Affine2{1, 0, 0, 1, area.width * across, area.height * down},
                  .pivot = {across, down},
                  .align = kAligns[anchor % 3],
                  .wrapWidth = def.isWrapped ? area.width : 0.0f,
                  .color = color,
                  .space = DrawSpace::Screen,
                  .sort = context.sort,
                  .clip = context.clip};
    if (auto* outline = GetGameObject().GetComponent<Outline>();
        outline && outline->IsEnabled() && outline->EffectDistance() > 0) {
        Color c = outline->EffectColor();
        item.outlineWidth = outline->EffectDistance();
        item.outlineColor = c.WithAlpha(c.a * context.alpha);
    }
    if (def.isBold) {
        // Without an outline the stroke takes the text's colour and only thickens it. With one,
        // the outline's colour stays and the widths add up: size 40 and distance 2 give 2 + 1.6 =
        // 3.6.
        if (item.outlineWidth <= 0) item.outlineColor = color;
        item.outlineWidth += def.fontSize * kBoldWidth;
    }
    context.list->Add(item);
}

}  // namespace engine
