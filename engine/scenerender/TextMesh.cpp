/*
 * Turns a text definition into at most one TextDraw for each Collect call, placed by the object's
 * world transform. Awake, SetFont and Collect share Refresh, which reloads the font only when the
 * wanted path differs from the last one tried.
 */
#include "engine/scenerender/TextMesh.h"

#include "engine/assets/Assets.h"
#include "engine/log/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

// The base is initialised before the member, so sorting is read from the parameter before it is
// moved from.
TextMesh::TextMesh(TextMeshDef def) : Renderer(def.sorting), def(std::move(def)) {}

void TextMesh::Awake() {
    Refresh();
}

void TextMesh::SetFont(const AssetPath& newFont) {
    def.font = newFont;
    Refresh();
}

void TextMesh::Refresh() {
    // The path is recorded before the lookup, so a missing font is logged once and not searched
    // for again until the path changes. isLoaded lets the first call through when both paths are
    // empty.
    if (isLoaded && loadedFont == def.font.path) return;
    isLoaded = true;
    loadedFont = def.font.path;
    font = Font::Default();
    if (def.font.IsEmpty()) return;
    if (auto file = Assets::Resolve(def.font.path, ".ttf")) {
        font = Font::Load(file->string());
    } else {
        LogError("TextMesh on '" + GetGameObject().Name() + "': field font '" + def.font.path +
                 "' has no .ttf under " + Assets::Root().string() + "; using the default font");
    }
}

void TextMesh::Collect(DrawList& list) {
    // The negated comparison also rejects a NaN size.
    if (def.text.empty() || def.color.a <= 0.0f || !(def.fontSize > 0.0f)) return;
    Refresh();
    list.Add(TextDraw{.text = def.text,
                      .font = font,
                      .size = def.fontSize,
                      .transform = GetTransform().LocalToWorld(),
                      .pivot = def.pivot,
                      .align = def.alignment,
                      .wrapWidth = def.wrapWidth,
                      .color = def.color,
                      .outlineWidth = def.outlineWidth,
                      .outlineColor = def.outlineColor,
                      .sort = Sorting()});
}

}  // namespace engine
