/*
 * Turns trigger callbacks into a lit or dim sprite and a running count. Both callbacks update the
 * counters first and then call Show, which redraws everything from them.
 */
#include "app/sandbox/DemoLamp.h"

#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/scenerender/TextMesh.h"

using namespace engine;

void DemoLamp::OnTriggerEnter2D(Collider2D&) {
    ++inside;
    ++entries;
    Show();
}

// The guard keeps the count from going negative. With two bodies inside, one leaving still keeps
// the lamp lit.
void DemoLamp::OnTriggerExit2D(Collider2D&) {
    if (inside > 0) --inside;
    Show();
}

void DemoLamp::Show() {
    if (auto* sprite = GetGameObject().GetComponent<SpriteRenderer>())
        sprite->SetColor(inside > 0 ? Color{0.49f, 0.83f, 0.13f, 1} : Color{1, 1, 1, 0.5f});
    if (caption) caption->SetText("Lamp entries: " + std::to_string(entries));
}

void DemoLamp::Register() {
    ComponentRegistry::Register<DemoLamp>("DemoLamp").Field("caption", &DemoLamp::caption);
}
