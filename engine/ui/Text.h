#pragma once
// A string in a UI rect: font size in canvas units (the em height), colour, alignment in the
// rect, wrapping at the rect's width, optional bold (drawn thickened with its own colour).
// An Outline on the same object outlines it.

#include <string>

#include "engine/assets/AssetPath.h"
#include "engine/math/Color.h"
#include "engine/render/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace detail {
struct UIRegistration;
}

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextDef {
    std::string text;        // UTF-8; '\n' breaks lines
    AssetPath font;          // a .ttf or .otf by resource path; empty: the game's font
    float fontSize = 40.0f;  // canvas units, > 0
    Color color = kWhite;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool isWrapped = true;  // break lines at the rect's width
    bool isBold = false;
    bool isRaycastTarget = true;
};

class Text final : public Graphic {
public:
    explicit Text(TextDef def = {});

    Color GetColor() const override { return def.color; }
    void SetColor(Color color) override { def.color = color; }
    bool IsRaycastTarget() const override { return def.isRaycastTarget; }
    void SetRaycastTarget(bool isTarget) override { def.isRaycastTarget = isTarget; }

    const std::string& GetText() const { return def.text; }
    void SetText(std::string text) { def.text = std::move(text); }
    float FontSize() const { return def.fontSize; }
    // Sizes that are not positive are refused (logged).
    void SetFontSize(float size);
    const AssetPath& FontPath() const { return def.font; }
    void SetFont(AssetPath path);
    TextAnchor Alignment() const { return def.alignment; }
    void SetAlignment(TextAnchor alignment) { def.alignment = alignment; }
    bool IsWrapped() const { return def.isWrapped; }
    void SetWrapped(bool wrapped) { def.isWrapped = wrapped; }
    bool IsBold() const { return def.isBold; }
    void SetBold(bool bold) { def.isBold = bold; }

    // The laid-out text's size in canvas units (wrapped at the rect's width when wrapping).
    Vec2 PreferredSize() const;

    void Draw(const UIDrawContext& context) override;
    // Authored values out of range are logged and replaced.
    void Awake() override;

private:
    friend struct detail::UIRegistration;

    Font GetFont() const;

    TextDef def;
    mutable Font font;
    mutable bool isFontResolved = false;
};

}  // namespace engine
