#pragma once
// Asks before a locked level's unlock video, as players expect before an ad: "Watch a video to
// unlock level N?" with Watch and Cancel. Watch closes the popup and then runs the action it was
// asked with (the video); Cancel, or opening it again for another level, drops that action.

#include <string>

#include "core/Callback.h"
#include "ui/BasePopup.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class UnlockLevelPopup final : public BasePopup {
public:
    // Authored (layout).
    engine::Text* textMessage = nullptr;
    engine::GameObject* btnWatch = nullptr;
    engine::GameObject* btnCancel = nullptr;

    static std::string Message(int level);

    void Ask(int level, Callback<> onWatch);
    void OnClickWatch();
    void OnClickCancel();

    void Awake() override;

private:
    Callback<> watchAction;
};
