/*
 * Runs one spin as a chain of callbacks: a granted rewarded video starts the wheel, the wheel's
 * end hands over a piece, the prize container grows in, and the prize is paid once that growth
 * finishes. Three fields gate the presses: isSpinning covers the wheel's run,
 * currentResultContainer the prize on show, and currentRewardSpin the result panel's own buttons.
 * The scale and fade tweens run on unscaled time, so a stopped game clock does not hold them up.
 * Callbacks hold a Ref to the popup and test it first, since it may be destroyed while they wait.
 */
#include "meta/SpinPopup.h"

#include "audio/SoundController.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "meta/DailyViews.h"
#include "meta/ItemSkin.h"
#include "meta/PickerWheel.h"
#include "meta/RewardSpin.h"
#include "services/Bridge.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

SpinPopup* SpinPopup::instance = nullptr;

namespace {

// Kills the tweens still driving the transform before starting a new one, so a hide begun during a
// show does not fight it over the scale. With a null object it returns at once and done is not
// called.
void ScaleTo(engine::GameObject* object, float scale, float time, engine::Ease ease,
             std::function<void()> done = nullptr) {
    if (!object) return;
    engine::TweenManager::Main().KillTweensOf(&object->GetTransform());
    engine::Tween tween = engine::TweenManager::Main()
                              .Scale(object->GetTransform(), scale, time)
                              .SetEase(ease)
                              .SetUnscaled()
                              .SetLink(*object);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace

// --- Lifecycle ---

void SpinPopup::Awake() {
    BasePopup::Awake();
    panelResultDim = DimFade(panelResultBG);
    if (!instance) instance = this;
    OnButtonClick(btnClose, this, &SpinPopup::OnClickClose);
    OnButtonClick(btnSpin, this, &SpinPopup::OnClickSpin);
    OnButtonClick(btnClosePanelResult, this, &SpinPopup::OnClickClosePanelResult);
    OnButtonClick(btnUseNewSkin, this, &SpinPopup::OnClickUseNewSkin);
    if (UI()) {
        engine::Ref<SpinPopup> self(this);
        UI()->menuActions.openSpin = [self] {
            if (self) self->OnOpen();
        };
    }
}

void SpinPopup::OnDestroy() {
    // A duplicate popup that goes away must not clear the pointer to the one that registered
    // first.
    if (instance == this) instance = nullptr;
    if (UI()) UI()->menuActions.openSpin = nullptr;
    BasePopup::OnDestroy();
}

// --- Popup ---

void SpinPopup::OnOpen() {
    if (btnSpin) btnSpin->GetTransform().SetLocalScale(0.0f);
    if (btnClose) btnClose->GetTransform().SetLocalScale(0.0f);
    ResetPanelResult();
    engine::Ref<SpinPopup> self(this);
    BasePopup::OnOpen(
        [self] {
            if (!self) return;
            // The spin button grows first and the close button follows: 0.25 s of growth, a 0.25 s
            // wait and 0.25 s of growth put the close button at full size about 0.75 s after this
            // callback.
            ScaleTo(self->btnSpin, 1.0f, kButtonTime, engine::Ease::OutExpo, [self] {
                if (!self) return;
                engine::TweenManager::Main()
                    .DelayedCall(
                        kButtonTime,
                        [self] {
                            // Spin can be pressed during the wait, and growing the close button
                            // then would undo ShowButtons(false).
                            if (self && !self->isSpinning)
                                ScaleTo(self->btnClose, 1.0f, kButtonTime, engine::Ease::OutExpo);
                        },
                        true)
                    .SetLink(*self);
            });
        },
        nullptr);
    PlayClip(&SoundController::popupSpinShow);
    StopMusic();
}

void SpinPopup::OnClose() {
    BasePopup::OnClose(nullptr);
    PlayMainMenuMusic();
}

void SpinPopup::OnClickClose() {
    if (isSpinning || !isActive) return;
    OnClose();
}

// The back key leaves only an idle wheel: a prize on its way is not walked away from.
void SpinPopup::OnBack() {
    if (isSpinning || currentResultContainer) return;
    OnClose();
}

// --- Spin ---

void SpinPopup::OnClickSpin() {
    // A prize on show blocks a new spin too, because OnSpinComplete() would overwrite the reward
    // still being handled.
    if (isSpinning || currentResultContainer || !pickerWheel || !isActive) return;
    Bridge* bridge = Bridge::Instance();
    if (!bridge) return;
    bridge->SendEventToFirebase("Lucky_Spin");
    engine::Ref<SpinPopup> self(this);
    bridge->ShowRewardedAd([self] {
        // The video takes time, so the conditions are tested again: the popup may be gone, or an
        // earlier grant may already have the wheel turning.
        if (!self || self->isSpinning || !self->pickerWheel) return;
        self->isSpinning = true;
        // Both callbacks go in before Spin(), so neither event can arrive ahead of its handler.
        self->pickerWheel->OnSpinStart([self] {
            if (self) self->ShowButtons(false, engine::Ease::InExpo);
        });
        self->pickerWheel->OnSpinEnd([self](WheelPiece& piece) {
            if (!self) return;
            // The prize container is set in here before isSpinning drops, so OnBack() and
            // OnClickSpin() see no idle moment between the wheel stopping and the prize showing.
            self->OnSpinComplete(piece);
            self->isSpinning = false;
        });
        // A wheel that did not start sends no end event to clear isSpinning, so it is cleared here
        // and both callbacks are dropped.
        if (!self->pickerWheel->Spin()) {
            self->isSpinning = false;
            self->pickerWheel->OnSpinStart(nullptr);
            self->pickerWheel->OnSpinEnd(nullptr);
            return;
        }
        PlayClip(&SoundController::spinFx);
    });
}

void SpinPopup::ShowButtons(bool isShown, engine::Ease ease) {
    ScaleTo(btnSpin, isShown ? 1.0f : 0.0f, kButtonTime, ease);
    ScaleTo(btnClose, isShown ? 1.0f : 0.0f, kButtonTime, ease);
}

// --- Prize panel ---

void SpinPopup::OnSpinComplete(WheelPiece& piece) {
    currentRewardSpin = piece.rewardSpin;
    // A piece without a reward has no panel to show, so the buttons return and the wheel resets at
    // once.
    if (!currentRewardSpin) {
        ShowButtons(true, engine::Ease::OutExpo);
        if (pickerWheel) pickerWheel->Reset();
        return;
    }
    const bool isSkin = currentRewardSpin->rewardType == RewardSpin::RewardType::Skin;
    engine::Image* image = isSkin ? resultSkinImage : resultItemImage;
    currentResultContainer = isSkin ? resultSkin : resultItem;
    if (image) currentRewardSpin->SetImageReward(*image);
    if (!isSkin) SetText(resultItemText, "+" + std::to_string(currentRewardSpin->amount));
    SetShown(panelResult, true);
    panelResultDim.FadeIn(kPanelTime).SetEase(engine::Ease::OutExpo).SetUnscaled().SetLink(*this);
    SetShown(currentResultContainer, true);
    PlayClip(currentRewardSpin->rewardType == RewardSpin::RewardType::Coin
                 ? &SoundController::spinCollectCoin
                 : &SoundController::spinCollectItem);
    engine::Ref<SpinPopup> self(this);
    // Payment waits until the container is at full size, 0.5 s on. Coins and items then close the
    // panel through the callback given to Rewarded(); a skin passes null, and its panel stays up
    // until one of its two buttons is pressed.
    ScaleTo(currentResultContainer, 1.0f, kPanelTime, engine::Ease::OutExpo, [self, isSkin] {
        if (!self || !self->currentRewardSpin) return;
        RewardSpin& reward = *self->currentRewardSpin;
        if (isSkin) {
            reward.Rewarded(nullptr);
            // Saved before InitNewItemSkin() runs, because OnClickUseNewSkin() must wear the skin
            // that was won, whatever itemSkinReward holds by then.
            self->tempItemSkin = reward.itemSkinReward;
            reward.InitNewItemSkin();
        } else {
            reward.Rewarded([self] {
                if (self) self->OnClosePanelResult();
            });
        }
        if (self->pickerWheel) self->pickerWheel->Reset();
    });
}

void SpinPopup::ResetPanelResult() {
    // Zero scale matters as much as hiding: the next prize grows from it in OnSpinComplete().
    for (engine::GameObject* container : {resultItem, resultSkin}) {
        if (!container) continue;
        container->GetTransform().SetLocalScale(0.0f);
        container->SetActive(false);
    }
    panelResultDim.Clear();
    SetShown(panelResult, false);
    currentResultContainer = nullptr;
}

void SpinPopup::OnClosePanelResult() {
    // Both fields are cleared before anything is animated, so a second press on either result
    // button finds no reward and does nothing. The delayed hide below therefore needs its own Ref
    // to the container.
    engine::GameObject* container = currentResultContainer;
    currentResultContainer = nullptr;
    currentRewardSpin = nullptr;
    engine::Ref<SpinPopup> self(this);
    engine::Ref<engine::GameObject> closing(container);
    engine::TweenManager::Main()
        .DelayedCall(
            kPanelCloseDelay,
            [self, closing] {
                if (!self) return;
                if (engine::GameObject* c = closing.Get()) {
                    c->GetTransform().SetLocalScale(0.0f);
                    c->SetActive(false);
                }
                self->ShowButtons(true, engine::Ease::OutExpo);
            },
            true)
        .SetLink(*this);
    if (!panelResultBG) {
        SetShown(panelResult, false);
        return;
    }
    // The container disappears after 0.125 s, halfway through this 0.25 s fade, and the panel
    // itself is switched off when the fade ends.
    engine::TweenManager::Main()
        .Fade(*panelResultBG, 0.0f, kButtonTime)
        .SetEase(engine::Ease::InExpo)
        .SetUnscaled()
        .SetLink(*this)
        .OnComplete([self] {
            // A container set again by now belongs to a new prize, whose panel must stay.
            if (self && !self->currentResultContainer) SetShown(self->panelResult, false);
        });
}

void SpinPopup::OnClickClosePanelResult() {
    // Coin and item panels close by themselves, so the press counts for skins alone.
    if (!currentRewardSpin || currentRewardSpin->rewardType != RewardSpin::RewardType::Skin) return;
    OnClosePanelResult();
}

void SpinPopup::OnClickUseNewSkin() {
    if (!currentRewardSpin || currentRewardSpin->rewardType != RewardSpin::RewardType::Skin) return;
    // Taken out and emptied before the panel closes, so a later press cannot wear the same win
    // again.
    ItemSkin* won = tempItemSkin.Get();
    tempItemSkin = {};
    OnClosePanelResult();
    if (won) won->OnInUse(false);
}
