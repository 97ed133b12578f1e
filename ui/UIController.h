#pragma once
// The root of all UI: holds every screen and the popups level play opens, the coin counter, the
// full-screen fade curtain, and the shared transitions (the fade, the coin reward animations and
// the isFlyingCoin guard they set). Reached through `instance`.
//
// Popups are reached through small interfaces; each stays null until its popup exists, and a
// call on a missing popup is logged and skipped.

#include <string>
#include <vector>

#include "core/Callback.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "ui/MenuActions.h"

namespace engine {
class GameObject;
class Transform;
class Image;
class Text;
class CanvasScaler;
}  // namespace engine
class BaseUI;
class GamePlay;
class Win;
class LoadingPopup;
class ISuggestionPopup;
class IFlyItemPopup;
class IUnlockRandomPopup;
class IChallengePopup;
class ICoinBalanceView;

class UIController : public engine::Component {
public:
    static UIController* instance;

    static constexpr float kFadeTime = 0.45f;      // each half of the fade transition, seconds
    static constexpr float kScaleCoinStep = 0.1f;  // each half of the counter pulse

    // Authored (the scene layout).
    engine::CanvasScaler* canvasScaler = nullptr;
    engine::Image* fadeScreenImage = nullptr;  // the curtain; inactive when not fading
    engine::GameObject* coinGroup = nullptr;
    engine::GameObject* coinImage = nullptr;  // where flying coins land
    engine::Text* coinText = nullptr;
    BaseUI* mainMenu = nullptr;
    BaseUI* selectLevel = nullptr;
    GamePlay* gamePlay = nullptr;
    Win* win = nullptr;
    BaseUI* endless = nullptr;
    LoadingPopup* loadingPopup = nullptr;
    engine::Transform* popupRoot = nullptr;  // parent of the popups; its active children are open
    std::vector<int> listLevelShowGift;

    // Popups level play opens or tells; plugged in by the layout or by their own code.
    ISuggestionPopup* suggestionPopup = nullptr;
    IFlyItemPopup* flyItemPopup = nullptr;
    IUnlockRandomPopup* unlockRandomPopup = nullptr;
    IChallengePopup* challengePopup = nullptr;
    ICoinBalanceView* storePopup = nullptr;
    ICoinBalanceView* roomPopup = nullptr;
    // What the main menu and level select open; filled by those screens' own code.
    MenuActions menuActions;

    // Runtime.
    BaseUI* currentUI = nullptr;
    bool isFlyingCoin = false;
    bool isFading = false;

    // The curtain fades in, `callback` swaps screens under it, the curtain fades out.
    void StartFadeScreen(Callback<> callback);
    void EndFadeScreen();
    // Credits `coinEarned` at once through GameController::OnCoinChanged, then shows the gain
    // flying from `startPosition` (world) to the counter; the number changes on arrival.
    void StartFlyViewCoin(engine::Vec2 startPosition, int coinEarned, Callback<> onCompleteFly);
    // Credits `coinEarned` and pulses the counter, changing the number at the midpoint.
    void StartScaleCoin(int coinEarned, Callback<> onComplete);
    void OnClickCoin();
    void CheckRatePopup();
    void CheckGiftPopup();
    // On tall screens (aspect below 0.56) lifts `object` by (1 − aspect) × offset.
    void CalibrationObject(engine::GameObject* object, float offset);

    // Closes the current screen and opens `next` (no curtain).
    void SwitchScreen(BaseUI* next);
    // Name of the screen shown now, or empty.
    std::string CurrentScreenName() const;
    std::vector<std::string> OpenPopupNames() const;
    void RefreshCoinBalanceViews(int coins);
    void SetCoinText(int coins);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    float Aspect() const;
};
