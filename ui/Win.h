#pragma once
// The screen after a won level: the coins earned and the way on to the next level. Its
// centerPoint is where the win camera zoom centres the level's win focus.

#include "ui/BaseUI.h"

namespace engine {
class GameObject;
class Transform;
class Text;
}  // namespace engine

class Win : public BaseUI {
public:
    // Authored (layout).
    engine::Transform* centerPoint = nullptr;  // world point the win focus is centred on
    engine::GameObject* btnNextLevel = nullptr;
    engine::Text* textCoinEarned = nullptr;

    int coinEarned = 0;

    void OnOpen() override;
    void OnClose() override;
    void OnClickNextLevel();
    void NextLevel();

    void Start() override;
};
