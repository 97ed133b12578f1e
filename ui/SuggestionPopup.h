#pragma once
// The booster offer that opens shortly after a hard level loads: an animated title and the four
// boosters (power, magnet, hint, skip). Each button forwards to the play screen's own booster
// press, so counts and videos follow its rules; this popup adds the analytics events and greys
// out what is used or unavailable (a non-interactable button without its video icon).
//
//   open:   video icons hidden, btnClose at scale 0, title "empty"; once scaled in, btnClose
//           grows to 1 over 0.25 s after 2 s and the title plays "begin", then loops "idle"
//   power, magnet, hint: the play screen's press, then the event; the popup stays open
//   skip:   the play screen's press, the event, and the popup closes
//   close:  0.125 s in, the title is cleared and every button is usable again

#include "gameplay/ISuggestionPopup.h"
#include "ui/BasePopup.h"

namespace engine {
class GameObject;
}  // namespace engine
class SkeletonGraphic;

class SuggestionPopup final : public BasePopup, public ISuggestionPopup {
public:
    static constexpr float kCloseButtonDelay = 2.0f;
    static constexpr float kCloseButtonGrowTime = 0.25f;

    // Authored (layout).
    SkeletonGraphic* titleAnim = nullptr;
    engine::GameObject* btnClose = nullptr;
    engine::GameObject* btnPower = nullptr;
    engine::GameObject* btnMagnet = nullptr;
    engine::GameObject* btnHint = nullptr;
    engine::GameObject* btnSkip = nullptr;
    engine::GameObject* iconAdPower = nullptr;
    engine::GameObject* iconAdMagnet = nullptr;
    engine::GameObject* iconAdHint = nullptr;

    using BasePopup::OnClose;
    void OnOpen() override;
    void OnClose() override;
    void OnClickContinue();
    void OnClickPower();
    void OnClickMagnet();
    void OnClickHint();
    void OnClickSkip();

    void DisableBtnPower() override;
    void DisableBtnMagnet() override;
    void DisableBtnHint() override;
    void ResetAllBtn() override;

    void Start() override;

private:
    void ShowTitleAndClose();
};
