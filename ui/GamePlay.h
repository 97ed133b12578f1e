#pragma once
// The play screen: the level caption, the booster buttons (hint, power, magnet, skip) with their
// counts or video icons, the store and back buttons, the collectible indicators and the help
// panel that slides in after repeated losses, and the pause button. Presses are ignored once the
// level is decided. Level play drives it through IPlayScreen.

#include <string>

#include "core/Callback.h"
#include "engine/assets/AssetPath.h"
#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "gameplay/IPlayScreen.h"
#include "ui/BaseUI.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine
class BtnLevelBonus;

class GamePlay : public BaseUI, public IPlayScreen {
public:
    static constexpr float kSuggestHelpShownY = -90.0f;
    static constexpr float kSuggestHelpSlideTime = 0.25f;
    static constexpr float kPencilTilt = 5.0f;  // degrees either way
    static constexpr float kPencilTiltTime = 0.5f;
    static constexpr float kPencilFadeTime = 0.1f;

    // Authored (layout).
    engine::Text* textLevel = nullptr;
    engine::GameObject* parentItemCollectSuggest = nullptr;
    engine::GameObject* btnHint = nullptr;
    engine::GameObject* btnPower = nullptr;
    engine::GameObject* btnMagnet = nullptr;
    engine::GameObject* btnSkip = nullptr;
    engine::GameObject* btnFlyItem = nullptr;  // opens the fly-item offer
    engine::GameObject* btnStore = nullptr;
    engine::GameObject* audioAdIcon = nullptr;  // where the audio ad's icon sits
    engine::GameObject* btnBack = nullptr;
    engine::GameObject* btnPause = nullptr;
    engine::GameObject* groupBottom = nullptr;
    engine::GameObject* hintVideo = nullptr;
    engine::GameObject* hintNumber = nullptr;
    engine::Text* hintNumberText = nullptr;
    engine::GameObject* powerVideo = nullptr;
    engine::GameObject* powerNumber = nullptr;
    engine::Text* powerNumberText = nullptr;
    engine::GameObject* magnetVideo = nullptr;
    engine::GameObject* magnetNumber = nullptr;
    engine::Text* magnetNumberText = nullptr;
    engine::GameObject* skipVideo = nullptr;
    engine::GameObject* suggestHelp = nullptr;
    engine::GameObject* frameSuggestHelp = nullptr;
    engine::GameObject* btnDontShowSuggestHelp = nullptr;
    engine::GameObject* btnHintSuggest = nullptr;
    engine::GameObject* hintVideoSuggest = nullptr;
    engine::GameObject* hintNumberSuggest = nullptr;
    engine::Text* hintNumberTextSuggest = nullptr;
    engine::GameObject* btnPowerSuggest = nullptr;
    engine::GameObject* powerVideoSuggest = nullptr;
    engine::GameObject* powerNumberSuggest = nullptr;
    engine::Text* powerNumberTextSuggest = nullptr;
    engine::GameObject* btnMagnetSuggest = nullptr;
    engine::GameObject* magnetVideoSuggest = nullptr;
    engine::GameObject* magnetNumberSuggest = nullptr;
    engine::Text* magnetNumberTextSuggest = nullptr;
    engine::GameObject* btnSkipSuggest = nullptr;
    engine::GameObject* skipVideoSuggest = nullptr;
    engine::AssetPath itemCollectSuggestTemplate{"Items/ItemCollectSuggest"};
    BtnLevelBonus* btnLevelBonus = nullptr;
    bool showPencil = false;
    engine::Image* pencil = nullptr;

    // Runtime.
    float defaultSuggestHelpPosY = 0.0f;
    bool isShowingSuggestHelp = false;
    bool isOpenStorePopup = false;

    void OnOpen() override;
    void OnClose() override;

    void OnClickBack();
    void OnClickPause();
    // The back key: leave the level for the menu screen it was started from.
    void OnBack() override;
    // Under the fade curtain: `underCurtain` first, then the level goes and `destination` opens.
    // The level's used-booster flags are cleared at once, before the curtain has closed.
    void LeaveLevel(BaseUI* destination, Callback<> underCurtain = nullptr);
    // The screen is up and its level neither won nor lost.
    bool IsLevelInPlay() const;
    void OnClickStore();
    void OnClickHint();
    void OnClickPower();
    void OnClickMagnet();
    void OnClickSkip();
    void OnClickFlyItem();
    void DontShowSuggestHelpAgain();

    void UpdateUIButtonHint() override;
    void UpdateUIButtonPower() override;
    void UpdateUIButtonMagnet() override;
    void UpdateUIButtonSkip();
    void ShowSuggestHelp() override;
    void HideSuggestHelp() override;
    void SetUpItemCollectSuggest() override;
    void ResetItemCollectSuggest() override;
    void ReloadSpecialAndBonus() override;
    void SetLevelText(const std::string& label) override;
    void SetBoosterShown(Booster booster, bool isShown) override;
    void SetStoreShown(bool isShown) override;
    // The pencil cursor; all three do nothing unless showPencil.
    void ShowPencil();
    void FocusPencil(engine::Vec3 position);
    void HidePencil();
    void StopAllPending() override;
    void OnLevelLoaded() override;

    void Start() override;

private:
    bool BlockClick() const;     // no level, or it has ended: booster and skip presses wait
    bool IsLevelEnding() const;  // won or lost, its end sequence running
    void WireButtons();
    void UsePowerNow();
    void UseMagnetNow();
    engine::Tween SlideFrame(float y);
};
