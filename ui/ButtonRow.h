#pragma once
// A row of buttons that closes up around the hidden ones: the shown items sit `spacing` canvas
// units apart, in list order, centred on the row's centre; a hidden item keeps no place; when
// the shown items would not fit the row's width, they move closer. With every item shown the
// row is its authored layout. The play screen lays its booster rows out
// again whenever it shows or hides a booster.

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

class ButtonRow : public engine::Component {
public:
    // Authored.
    std::vector<engine::GameObject*> items;  // left to right
    float spacing = 240.0f;                  // canvas units between neighbouring centres, > 0

    void Layout();

    void Start() override { Layout(); }
    bool WantsUpdates() const override { return false; }
};
