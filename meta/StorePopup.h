#pragma once
// The skin store popup: three tabs of item cells, the coin-priced random draw and the
// coin-for-ad button. Opened by the main menu (OnOpen(true)), the play screen and level select
// (OnOpen(false)).
//
//   first start: the first item of each tab is given and worn once per install
//                ("IsInitializedDefaultSkinKey" = 1 afterwards), then the lists are built
//   open:        full refresh; not from the main menu the coin counter shows; "Open container"
//                when scaled in, then the close button scales in (0.25 s after 0.1 s); the deco
//                fades in (0.5 s out-expo); shop music
//   close:       ignored while coins fly or a draw runs; deco fades out (0.225 s in-expo); at the
//                base close's end the counter goes back, the play screen gets its ragdoll back,
//                and the music returns to the screen on show
//
// The level under the store keeps its colliders: they are its ground and walls, and with them
// off the ragdoll's loose limbs and the level's loose objects fell out of it while the store was
// up. Touches never reach the level under a popup, whose dim background takes them.

#include <string_view>
#include <vector>

#include "ui/BasePopup.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine
class StoreController;

class StorePopup final : public BasePopup {
public:
    static StorePopup* instance;

    static constexpr std::string_view IsInitializedDefaultSkinKey = "IsInitializedDefaultSkinKey";
    static constexpr float kMultiScreenScale = 1.15f;
    static constexpr float kDecoShowTime = 0.5f;
    static constexpr float kDecoHideTime = 0.225f;
    static constexpr float kCloseButtonDelay = 0.1f;
    static constexpr float kCloseButtonTime = 0.25f;

    // Authored (layout).
    engine::GameObject* btnClose = nullptr;
    std::vector<engine::Image*> listDecoBG;
    StoreController* storeController = nullptr;
    engine::GameObject* scaleContainer = nullptr;

    // Runtime.
    bool isOpenOnMainMenu = false;
    bool isRandomItem = false;

    void OnOpen(bool openOnMainMenu);
    void OnOpen() override { OnOpen(false); }
    void OnClose() override;
    void OnClickClose();
    void OnBack() override { OnClickClose(); }
    void OnBeginDrag();
    void ScaleWithMultiScreen();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FadeDeco(float alpha, float duration, engine::Ease ease);
};
