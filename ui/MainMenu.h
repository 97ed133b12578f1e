#pragma once
// The start screen: Play goes to the play screen with the stored progress level.

#include "ui/BaseUI.h"

namespace engine {
class GameObject;
}

class MainMenu : public BaseUI {
public:
    engine::GameObject* btnPlay = nullptr;  // authored

    void OnClickPlay();

    void Start() override;
};
