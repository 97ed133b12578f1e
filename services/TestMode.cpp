/*
 * Shows a test panel and, on its close button, hides it and destroys the object that carries this
 * component.
 */
#include "services/TestMode.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

void TestMode::OnOpen() {
    if (container) container->SetActive(true);
}

void TestMode::OnClose() {
    if (container) container->SetActive(false);
    GetScene().Destroy(&GetGameObject());
}

void TestMode::Start() {
    engine::Button* button = btnClose ? btnClose->GetComponent<engine::Button>() : nullptr;
    if (!button) return;
    // The listener holds a Ref, so a click after this object has gone does nothing.
    engine::Ref<TestMode> self(this);
    button->OnClick().AddListener([self] {
        if (self) self.Get()->OnClose();
    });
}
