#pragma once
// Text in the world (labels on level objects), placed and sorted like a sprite. The font is a
// TrueType resource path ("Fonts/Title" → <assets>/Fonts/Title.ttf) or the game's default font.

#include <string>

#include "engine/assets/AssetPath.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Font.h"
#include "engine/render/TextDraw.h"
#include "engine/scenerender/Renderer.h"
#include "engine/tween/IColored.h"

namespace engine {

struct TextMeshDef {
    std::string text;       // UTF-8; '\n' breaks lines
    AssetPath font;         // empty: the default font
    float fontSize = 1.0f;  // em height, local units
    Color color = kWhite;
    TextAlign alignment = TextAlign::Center;
    Vec2 pivot{0.5f, 0.5f};     // of the text block, 0..1 from its bottom-left
    float wrapWidth = 0.0f;     // local units; 0: lines break only at '\n'
    float outlineWidth = 0.0f;  // local units; 0: none
    Color outlineColor = kBlack;
    DrawOrder sorting;
};

class TextMesh final : public Renderer, public IColored {
public:
    explicit TextMesh(TextMeshDef def = {});

    const std::string& Text() const { return def.text; }
    void SetText(std::string text) { def.text = std::move(text); }
    float FontSize() const { return def.fontSize; }
    void SetFontSize(float size) { def.fontSize = size; }
    void SetFont(const AssetPath& font);

    Color GetColor() const override { return def.color; }
    void SetColor(Color color) override { def.color = color; }

    void Awake() override;

private:
    friend struct detail::SceneRenderInternals;
    void Collect(DrawList& list) override;
    void Refresh();

    TextMeshDef def;
    Font font;
    std::string loadedFont;
    bool isLoaded = false;
};

}  // namespace engine
