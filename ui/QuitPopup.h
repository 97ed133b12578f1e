#pragma once
// "Quit the game?" with Yes and No, opened by the back key on the main menu. Yes ends the game
// (everything is already stored); No and the back key close the popup.

#include "ui/BasePopup.h"

namespace engine {
class GameObject;
}

class QuitPopup : public BasePopup {
public:
    // Authored (layout).
    engine::GameObject* btnYes = nullptr;
    engine::GameObject* btnNo = nullptr;

    void OnClickYes();
    void OnClickNo();

    void Start() override;
};
