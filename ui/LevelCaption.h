#pragma once
// The play screen's level caption, between the back button on its left and whatever shows on its
// right: the store button, or on a bonus level the UI root's coin counter, which is wider. The
// caption stays centred on the screen while its text fits there; otherwise it is centred in the
// free span between the two, and shrunk to fit when even that is too narrow — never larger than
// authored. Placed on the caption's text object.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

class LevelCaption final : public engine::Component {
public:
    // Authored.
    engine::GameObject* left = nullptr;
    std::vector<engine::GameObject*> rights;  // the UI root's coin counter is added at start
    float margin = 24.0f;                     // canvas units kept clear either side

    void Start() override;
    void LateUpdate() override;

private:
    // Canvas x of the nearest edge of the shown neighbours on each side.
    float LeftLimit() const;
    float RightLimit() const;

    engine::Text* text = nullptr;
    engine::RectTransform* rect = nullptr;
    float authoredFontSize = 0.0f;
    float authoredWidth = 0.0f;
};
