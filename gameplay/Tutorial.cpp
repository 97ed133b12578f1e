/*
 * Moves a hand along a line's points over and over, using a routine and a chain of tweens.
 * ShowTutorial starts HandLoop, which calls StartCycle and then polls completeCycle every frame
 * until the last tween sets it. The hand and its sprite are held twice: raw pointers serve the
 * animation, Refs the clean-up, when the objects may already be gone.
 */
#include "gameplay/Tutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/LineRenderer.h"
#include "engine/scenerender/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

void Tutorial::Start() {
    handRef = hand;
    handSpriteRef = handSprite;
    if (hand) {
        if (startPoint) hand->GetTransform().SetPosition(startPoint->Position());
        if (handSprite) handSprite->SetColor(engine::Color{1, 1, 1, 0});
        hand->SetActive(false);
        if (lineRenderer) lineRenderer->GetGameObject().SetActive(false);
    }
    if (hintObj) hintObj->SetActive(false);
}

void Tutorial::ShowTutorial() {
    // Fills the Refs if Start has not done so yet, as StopHandTweens finds its targets through
    // them.
    if (!handRef) handRef = hand;
    if (!handSpriteRef) handSpriteRef = handSprite;
    if (hand) {
        hand->SetActive(true);
        if (lineRenderer) lineRenderer->GetGameObject().SetActive(true);
        // A running loop is kept: a second one would kill its tweens in StartCycle and share its
        // completeCycle flag.
        if (!handLoop || !GetScene().Routines().IsRunning(handLoop))
            handLoop = StartRoutine(HandLoop());
    }
    if (hintObj) hintObj->SetActive(true);
}

void Tutorial::HideTutorial() {
    GetGameObject().SetActive(false);
}

void Tutorial::EnableHand() {
    if (hand) hand->SetActive(true);
    ShowTutorial();
}

void Tutorial::DisableHand() {
    // Hides the hand only; the loop and its tweens are not stopped here.
    if (hand) hand->SetActive(false);
}

void Tutorial::OnDestroy() {
    StopHandTweens();
    // HandLoop and the tween callbacks test these pointers, so clearing them ends any step that
    // still gets to run.
    hand = nullptr;
    handSprite = nullptr;
}

void Tutorial::StopHandTweens() {
    // The hand is a child: by the time this object is destroyed it may be gone already.
    auto& tweens = engine::TweenManager::Main();
    if (engine::GameObject* h = handRef.Get()) tweens.KillTweensOf(&h->GetTransform());
    if (engine::SpriteRenderer* s = handSpriteRef.Get())
        tweens.KillTweensOf(static_cast<const engine::IAlpha*>(s));
}

engine::Routine Tutorial::HandLoop() {
    for (;;) {
        if (!hand || !handSprite) co_return;
        // Reset before the chain starts, or the flag left by the last pass would end the wait
        // after one frame.
        completeCycle = false;
        StartCycle();
        do {
            co_await engine::NextFrame();
        } while (!completeCycle);
        co_await engine::Wait(kPauseBetweenCycles);
    }
}

// Each tween's completion starts the next: grow, fade in while shrinking back, travel, fade out.
// With 50 points the travel takes 50 * 0.02 = 1 s, so a pass lasts 0.25 + 0.25 + 1 + 0.25 = 1.75 s
// before the pause.
void Tutorial::StartCycle() {
    StopHandTweens();
    engine::Transform& handTransform = hand->GetTransform();
    if (startPoint) handTransform.SetPosition(startPoint->Position());
    handSprite->SetAlpha(0.0f);

    std::vector<engine::Vec3> route;
    if (lineRenderer) {
        const bool isWorld = lineRenderer->UseWorldSpace();
        const engine::Transform& lineTransform = lineRenderer->GetTransform();
        for (int i = 0; i < lineRenderer->PositionCount(); ++i) {
            const engine::Vec3 p = lineRenderer->GetPosition(i);
            route.push_back(isWorld ? p : engine::Vec3{lineTransform.TransformPoint(p.xy()), p.z});
        }
    }

    // The callbacks run after this function has returned, so they hold a Ref to the tutorial and
    // their own copies of the route.
    engine::Ref<Tutorial> self(this);
    auto& tweens = engine::TweenManager::Main();
    tweens.Scale(handTransform, 1.5f, kGrowTime)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, route] {
            if (!self || !self->hand || !self->handSprite) return;
            auto& tw = engine::TweenManager::Main();
            tw.Fade(*self->handSprite, 1.0f, kFadeTime).SetEase(engine::Ease::Linear);
            tw.Scale(self->hand->GetTransform(), 1.0f, kFadeTime)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, route] {
                    if (!self || !self->hand || !self->handSprite) return;
                    const float moveTime = static_cast<float>(route.size()) * kSecondsPerPoint;
                    engine::TweenManager::Main()
                        .Path(self->hand->GetTransform(), route, moveTime)
                        .SetEase(engine::Ease::Linear)
                        .OnComplete([self] {
                            if (!self || !self->handSprite) return;
                            engine::TweenManager::Main()
                                .Fade(*self->handSprite, 0.0f, kFadeTime)
                                .SetEase(engine::Ease::Linear)
                                .OnComplete([self] {
                                    if (self) self->completeCycle = true;
                                });
                        });
                });
        });
}
