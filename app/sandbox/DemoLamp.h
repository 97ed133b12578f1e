#pragma once
// The sandbox's trigger: its sprite lights up while anything is inside, and the caption counts
// how many times something came in.

#include "engine/scene/Component.h"

namespace engine {
class TextMesh;
}

class DemoLamp : public engine::Component {
public:
    engine::TextMesh* caption = nullptr;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    bool WantsUpdates() const override { return false; }

    static void Register();

private:
    void Show();

    int inside = 0;
    int entries = 0;
};
