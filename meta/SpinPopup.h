#pragma once
// The lucky spin: a prize wheel; every spin costs one rewarded video, with no timer and no
// daily limit.
//
//   idle --spin, video granted--> spinning (buttons hidden) --> prize panel --> idle
//   a video that is not granted leaves it idle; coins and hints pay and the panel closes by
//   itself; a skin is unlocked and the panel offers to wear it or close.

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"
#include "ui/BasePopup.h"
#include "ui/DimFade.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class ItemSkin;
class PickerWheel;
class RewardSpin;
struct WheelPiece;

class SpinPopup final : public BasePopup {
public:
    static constexpr float kButtonTime = 0.25f;
    static constexpr float kPanelTime = 0.5f;
    static constexpr float kPanelCloseDelay = 0.125f;

    static SpinPopup* instance;

    // Authored.
    engine::GameObject* btnClose = nullptr;
    engine::GameObject* btnSpin = nullptr;
    engine::GameObject* panelResult = nullptr;
    engine::Image* panelResultBG = nullptr;
    engine::GameObject* resultItem = nullptr;
    engine::Image* resultItemImage = nullptr;
    engine::Text* resultItemText = nullptr;  // "+100"
    engine::GameObject* resultSkin = nullptr;
    engine::Image* resultSkinImage = nullptr;
    engine::GameObject* btnUseNewSkin = nullptr;
    engine::GameObject* btnClosePanelResult = nullptr;
    PickerWheel* pickerWheel = nullptr;

    // Runtime.
    bool isSpinning = false;
    engine::GameObject* currentResultContainer = nullptr;
    RewardSpin* currentRewardSpin = nullptr;
    engine::Ref<ItemSkin> tempItemSkin;

    void OnOpen() override;
    void OnClose() override;
    void OnBack() override;
    void OnClickClose();
    void OnClickSpin();
    void OnClickClosePanelResult();
    void OnClickUseNewSkin();
    void OnSpinComplete(WheelPiece& piece);
    void ResetPanelResult();
    void OnClosePanelResult();

    void Awake() override;
    void OnDestroy() override;

private:
    DimFade panelResultDim;

    void ShowButtons(bool isShown, engine::Ease ease);
};
