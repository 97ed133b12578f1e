/*
 * One endless tween does all the moving, so no per-frame update is needed. Its callbacks check for
 * the level's end and mirror the object at each turn.
 */
#include "gameplay/ObjMovement.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "gameplay/LevelEnd.h"

void ObjMovement::Start() {
    engine::Transform& transform = GetTransform();
    rootPosition = transform.Position();
    if (type != MoveType::Horizontal && type != MoveType::Vertical) return;
    // Written as a negation so that a NaN speed is rejected too.
    if (!(speed > 0.0f) || range == 0.0f) {
        engine::LogWarning("ObjMovement on '" + GetGameObject().Name() +
                           "': needs a speed above 0 and a range other than 0; it stays put");
        return;
    }
    engine::TweenManager& tweens = engine::TweenManager::Of(GetScene());
    // A range of -3 at speed 2 gives legs of 1.5 s, the first towards the negative side.
    const float legSeconds = std::fabs(range) / speed;
    tween = type == MoveType::Horizontal
                ? tweens.MoveX(transform, rootPosition.x + range, legSeconds)
                : tweens.MoveY(transform, rootPosition.y + range, legSeconds);
    tween.SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .OnUpdate([this] {
            if (IsCurrentLevelEnded()) tween.Kill();
        })
        .OnStepComplete([this] { OnLegEnd(); });
}

void ObjMovement::OnLegEnd() {
    if (!changeDirection) return;
    engine::Transform& transform = GetTransform();
    engine::Vec2 scale = transform.LocalScale();
    if (type == MoveType::Horizontal) {
        scale.x = -scale.x;
    } else {
        scale.y = -scale.y;
    }
    transform.SetLocalScale(scale);
}

void ObjMovement::OnDestroy() {
    // The callbacks capture this component, so the tween must not outlive it.
    tween.Kill();
}
