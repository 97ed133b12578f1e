/*
 * Plays one flare at a time when a tagged collider enters the trigger. isShowing makes OnFire
 * ignore further calls until the completion listener sees "fire-on" end, starts "fire-off" and
 * clears the flag.
 */
#include "gameplay/TrapFire75.h"

#include "engine/anim/TrackEntry.h"
#include "engine/physics/Collider2D.h"
#include "engine/scenerender/SkeletonAnimation.h"
#include "gameplay/TrapAnimation.h"

void TrapFire75::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.CompareTag("Player")) OnFire();
}

void TrapFire75::OnFire() {
    engine::SkeletonAnimation* a = anim.Get();
    if (isShowing || !a) return;
    isShowing = true;
    a->SetEmptyAnimation(0, 0.0f);
    a->SetAnimation(0, "fire-on", false);
    TrapAnimation::PlaySound(audioClip);
    StopListening();
    engine::Ref<TrapFire75> self(this);
    listenerId = a->AddListener({.OnComplete = [self](engine::TrackEntry& entry) {
        TrapFire75* trap = self.Get();
        // Other animations completing leave the flare waiting for its own end.
        if (!trap || entry.AnimationName() != "fire-on") return;
        if (engine::SkeletonAnimation* s = trap->anim.Get()) s->SetAnimation(0, "fire-off", false);
        // A new flare is possible from here on, even while "fire-off" is still playing.
        trap->isShowing = false;
        trap->StopListening();
    }});
}

void TrapFire75::StopListening() {
    // An id of 0 means no listener, so a repeated call does nothing.
    if (listenerId == 0) return;
    if (engine::SkeletonAnimation* a = anim.Get()) a->RemoveListener(listenerId);
    listenerId = 0;
}
