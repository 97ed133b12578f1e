#pragma once
// Small glue between the screens and the UI widgets: button presses, texts, shown/hidden.

#include <functional>
#include <string>

#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// Calls `action` when the button on `object` is clicked (after the press animation when the
// object has a BaseButton); logs when `object` has no button.
void OnButtonClick(engine::GameObject* object, std::function<void()> action);
// The same for a handler of `owner`, called only while the owner lives.
template <typename T>
void OnButtonClick(engine::GameObject* object, T* owner, void (T::*handler)()) {
    engine::Ref<T> self(owner);
    OnButtonClick(object, [self, handler] {
        if (self) (self.Get()->*handler)();
    });
}
void SetText(engine::Text* text, const std::string& value);
// A button that appears late (a popup's close): scaled to zero now, growing to full size over
// `time` seconds of real time after `delay`.
void HideToGrow(engine::GameObject* object);
void GrowIn(engine::GameObject* object, float delay, float time);
void SetShown(engine::GameObject* object, bool shown);

// The object's y in its parent: the anchored position for a UI rect, else the local position.
float LocalY(engine::GameObject& object);
void SetLocalY(engine::GameObject& object, float y);
// The same for x.
float LocalX(engine::GameObject& object);
void SetLocalX(engine::GameObject& object, float x);
