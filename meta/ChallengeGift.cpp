/*
 * Shows a gift's state as an animation and runs its collection. Collect blocks further presses,
 * waits out the delay, has the popup store the rung's day, then hands the coins to the UI. The
 * callback passed along with them ends the collection and settles the gift in Pass.
 */
#include "meta/ChallengeGift.h"

#include "engine/anim/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "meta/ChallengeCellView.h"
#include "meta/ChallengePopup.h"
#include "meta/DailyViews.h"
#include "ui/SkeletonGraphic.h"
#include "ui/UIController.h"
#include "ui/UIWiring.h"

void ChallengeGift::Awake() {
    OnButtonClick(button, this, &ChallengeGift::Collect);
}

void ChallengeGift::UpdateUI(State newState) {
    // The popup may redraw its cells during a collection; letting that through would replace the
    // click animation and could enable the button again.
    if (isCollecting) return;
    // An unchanged state with track 0 already set is left alone, so a redraw does not restart its
    // animation.
    const bool isChanged =
        newState != state || !skeleton || !skeleton->AnimationState().GetCurrent(0);
    state = newState;
    SetInteractable(button, state == State::Unlock);
    if (!skeleton || !isChanged) return;
    engine::AnimationState& anim = skeleton->AnimationState();
    switch (state) {
        case State::Lock:
            anim.SetAnimation(0, "lock", true);
            break;
        case State::Unlock:
            anim.SetAnimation(0, "idle", true);
            break;
        case State::Pass:
            anim.SetAnimation(0, "unlock", false);
            break;
    }
}

void ChallengeGift::Collect() {
    if (state != State::Unlock || isCollecting) return;
    isCollecting = true;
    SetInteractable(button, false);
    if (skeleton) skeleton->AnimationState().SetAnimation(0, "click", false);
    engine::Ref<ChallengeGift> self(this);
    engine::TweenManager::Main()
        .DelayedCall(
            kCollectDelay,
            [self] {
                if (!self) return;
                // Recorded as the coins are credited, so a gift pays exactly once.
                if (ChallengePopup* popup = self->cell ? self->cell->owner : nullptr)
                    popup->PassedGift(*self);
                auto done = [self] {
                    if (!self) return;
                    // Must be cleared first, because UpdateUI returns at once while it is set.
                    self->isCollecting = false;
                    self->UpdateUI(State::Pass);
                };
                if (UI()) {
                    UI()->StartFlyViewCoin(&self->GetGameObject(), self->coinEarned, done);
                } else {
                    done();
                }
            },
            true)
        .SetLink(*this);
}
