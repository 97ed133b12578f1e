/*
 * Connects the popup's buttons to the play screen's booster handlers and to analytics events, and
 * runs the title and close button around the base popup's opening and closing. A press does not
 * itself grey its button; that comes through the ISuggestionPopup overrides, which share one
 * helper for icon, clickability and tint. Closing resets that state for the next opening.
 */
#include "ui/SuggestionPopup.h"

#include "engine/anim/AnimationState.h"
#include "engine/anim/TrackEntry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/Bridge.h"
#include "ui/GamePlay.h"
#include "ui/SkeletonGraphic.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

namespace {

// A used booster reads as spent: greyed and without its video icon.
constexpr engine::Color kUsableColor = engine::kWhite;
constexpr engine::Color kSpentColor{0.55f, 0.55f, 0.6f, 1.0f};

// The icon is switched before the button check, so it follows isUsable even when no button is
// authored.
void SetUsable(engine::GameObject* button, engine::GameObject* videoIcon, bool isUsable) {
    SetShown(videoIcon, isUsable);
    if (!button) return;
    if (auto* clickable = button->GetComponent<engine::Button>())
        clickable->SetInteractable(isUsable);
    if (auto* image = button->GetComponent<engine::Image>())
        image->SetColor(isUsable ? kUsableColor : kSpentColor);
}

// Looked up on each press. Null without a UI root or a GamePlay view; the callers then skip the
// booster but still send their event.
GamePlay* PlayScreenView() {
    return UI() ? UI()->Find<GamePlay>("GamePlay") : nullptr;
}

void SendEvent(std::string_view name) {
    if (Bridge* bridge = Bridge::Instance()) bridge->SendEventToFirebase(name);
}

}  // namespace

void SuggestionPopup::Start() {
    OnButtonClick(btnClose, this, &SuggestionPopup::OnClickContinue);
    OnButtonClick(btnPower, this, &SuggestionPopup::OnClickPower);
    OnButtonClick(btnMagnet, this, &SuggestionPopup::OnClickMagnet);
    OnButtonClick(btnHint, this, &SuggestionPopup::OnClickHint);
    OnButtonClick(btnSkip, this, &SuggestionPopup::OnClickSkip);
}

// --- Opening and closing ---

void SuggestionPopup::OnOpen() {
    // ResetAllBtn showed these icons when the popup last closed, so each opening has to hide them
    // again.
    for (engine::GameObject* icon : {iconAdPower, iconAdMagnet, iconAdHint})
        SetShown(icon, false);
    HideToGrow(btnClose);
    // Holds the title on this animation until ShowTitleAndClose starts the intro.
    if (titleAnim) titleAnim->AnimationState().SetAnimation(0, "empty", false);
    engine::Ref<SuggestionPopup> self(this);
    BasePopup::OnOpen(
        [self] {
            if (self) self->ShowTitleAndClose();
        },
        nullptr);
    SendEvent("Hard_Level_Popup_Show");
}

void SuggestionPopup::ShowTitleAndClose() {
    // Both effects start now, but the button first waits 2 s and then grows for 0.25 s, so it
    // reaches full size after 2.25 s.
    GrowIn(btnClose, kCloseButtonDelay, kCloseButtonGrowTime);
    if (titleAnim) titleAnim->PlayThenLoop("begin", "idle");
}

void SuggestionPopup::OnClose() {
    engine::Ref<SuggestionPopup> self(this);
    // The reset runs from the base's callback, not at the press, so the title and the greyed
    // buttons keep their look as the close begins.
    BasePopup::OnClose([self] {
        if (!self) return;
        if (self->titleAnim) self->titleAnim->AnimationState().SetEmptyAnimation(0, 0.0f);
        self->ResetAllBtn();
    });
}

void SuggestionPopup::OnClickContinue() {
    OnClose();
}

// --- Boosters ---

void SuggestionPopup::OnClickPower() {
    if (GamePlay* screen = PlayScreenView()) screen->OnClickPower();
    SendEvent("Hard_Level_Popup_Use_Power");
}

void SuggestionPopup::OnClickMagnet() {
    if (GamePlay* screen = PlayScreenView()) screen->OnClickMagnet();
    SendEvent("Hard_Level_Popup_Use_Magnet");
}

void SuggestionPopup::OnClickHint() {
    if (GamePlay* screen = PlayScreenView()) screen->OnClickHint();
    SendEvent("Hard_Level_Popup_Use_Hint");
}

void SuggestionPopup::OnClickSkip() {
    // The play screen handles the skip while this popup is still open; closing comes last.
    if (GamePlay* screen = PlayScreenView()) screen->OnClickSkip();
    SendEvent("Hard_Level_Popup_Use_Skip");
    OnClose();
}

void SuggestionPopup::DisableBtnPower() {
    SetUsable(btnPower, iconAdPower, false);
}

void SuggestionPopup::DisableBtnMagnet() {
    SetUsable(btnMagnet, iconAdMagnet, false);
}

void SuggestionPopup::DisableBtnHint() {
    SetUsable(btnHint, iconAdHint, false);
}

// Undoes all three DisableBtn calls, icons included. Skip has no spent look, so it needs no reset.
void SuggestionPopup::ResetAllBtn() {
    SetUsable(btnPower, iconAdPower, true);
    SetUsable(btnMagnet, iconAdMagnet, true);
    SetUsable(btnHint, iconAdHint, true);
}
