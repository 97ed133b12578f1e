/*
 * Runs the open and close animations of popups and keeps the shared list from which the topmost
 * one is picked. Awake adds a popup to the list and OnDestroy takes it out. Each open stamps a
 * rising order number, which Topmost compares. A close runs on two separate clocks, one for the
 * body and one for the background, and the popup counts as active until the second ends.
 */
#include "ui/BasePopup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"

namespace {
std::vector<BasePopup*>& Registry() {
    static std::vector<BasePopup*> popups;
    return popups;
}
uint64_t opensSoFar = 0;
}  // namespace

const std::vector<BasePopup*>& BasePopup::All() {
    return Registry();
}

void BasePopup::Awake() {
    backgroundDim = DimFade(background);
    if (std::find(Registry().begin(), Registry().end(), this) == Registry().end())
        Registry().push_back(this);
}

void BasePopup::OnDestroy() {
    std::erase(Registry(), this);
}

void BasePopup::OnOpen() {
    OnOpen(nullptr, nullptr);
}

void BasePopup::OnClose() {
    OnClose(nullptr);
}

void BasePopup::OnBack() {
    OnClose();
}

BasePopup* BasePopup::Topmost() {
    BasePopup* top = nullptr;
    // A closing popup still counts here until its background has gone, since isActive outlasts
    // isClosing being set.
    for (BasePopup* popup : Registry())
        if (popup->isActive && (!top || popup->openOrder > top->openOrder)) top = popup;
    return top;
}

engine::Tween BasePopup::GrowButton(engine::GameObject* button, float duration, float delay) {
    if (!button) return {};
    return engine::TweenManager::Main()
        .Scale(button->GetTransform(), 1.0f, duration)
        .SetDelay(delay)
        .SetUnscaled()
        .SetLink(*button);
}

void BasePopup::OnOpen(Callback<> showComplete, Callback<> onUpdate) {
    auto& tweens = engine::TweenManager::Main();
    closeBody.Kill();
    isActive = true;
    isClosing = false;
    openOrder = ++opensSoFar;
    if (background) {
        // A fade left over from a close would, on completion, switch the background off and clear
        // isActive under the reopened popup.
        tweens.KillTweensOf(static_cast<engine::IAlpha*>(background));
        backgroundDim.Clear();
    }
    if (container) {
        container->SetActive(true);
        tweens.KillTweensOf(&container->GetTransform());
    }
    if (ScaleContainer && container) {
        container->GetTransform().SetLocalScale(0.0f);
        tweens.Scale(container->GetTransform(), 1.0f, kOpenTime)
            .SetEase(engine::Ease::OutExpo)
            .SetUnscaled()
            .OnUpdate([onUpdate] { onUpdate(); })
            .OnComplete([showComplete] { showComplete(); });
    } else {
        // With no scale tween to wait for, both callbacks run once, within this call.
        showComplete();
        onUpdate();
    }
    if (background) {
        background->GetGameObject().SetActive(true);
        backgroundDim.FadeIn(kOpenTime).SetEase(engine::Ease::OutExpo).SetUnscaled();
    }
}

void BasePopup::OnClose(Callback<> nextAction) {
    auto& tweens = engine::TweenManager::Main();
    engine::Ref<BasePopup> self(this);
    // A second close inside 0.125 s replaces the first one's timer, so only the newer nextAction
    // runs.
    closeBody.Kill();
    isClosing = true;
    closeBody =
        tweens
            .DelayedCall(
                kCloseBodyTime,
                [self, nextAction] {
                    nextAction();
                    // Checked after nextAction, which may itself have destroyed the popup.
                    if (!self || !self->container) return;
                    // A popup closed within 0.5 s of opening is still growing; that tween would go
                    // on scaling the hidden body.
                    engine::TweenManager::Main().KillTweensOf(&self->container->GetTransform());
                    if (self->ScaleContainer) self->container->GetTransform().SetLocalScale(0.0f);
                    self->container->SetActive(false);
                },
                true)
            .SetLink(*this);
    // Without a background there is no fade to end the close, so a timer of the same length clears
    // isActive.
    if (!background) {
        tweens
            .DelayedCall(
                kCloseBackgroundTime,
                [self] {
                    if (self) self->isActive = false;
                },
                true)
            .SetLink(*this);
        return;
    }
    tweens.KillTweensOf(static_cast<engine::IAlpha*>(background));
    tweens.Fade(*background, 0.0f, kCloseBackgroundTime)
        .SetEase(engine::Ease::InExpo)
        .SetUnscaled()
        .OnComplete([self] {
            if (!self) return;
            if (self->background) self->background->GetGameObject().SetActive(false);
            self->isActive = false;
        });
}
