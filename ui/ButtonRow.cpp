#include "ui/ButtonRow.h"

#include "engine/scene/GameObject.h"
#include "ui/UIWiring.h"

void ButtonRow::Layout() {
    std::vector<engine::GameObject*> shown;
    for (engine::GameObject* item : items)
        if (item && item->ActiveSelf()) shown.push_back(item);
    const float middle = (static_cast<float>(shown.size()) - 1.0f) / 2.0f;
    for (size_t i = 0; i < shown.size(); ++i)
        SetLocalX(*shown[i], (static_cast<float>(i) - middle) * spacing);
}
