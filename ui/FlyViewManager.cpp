/*
 * Launches coin icons towards the counter and reports when they have landed. Collect starts a
 * routine that calls Launch for each icon, then waits for listFlyObj to empty before it runs
 * callBack. Launch adds an icon to that list and OnArrived takes it out, so overlapping collects,
 * which share the list, hold back each other's callbacks.
 */
#include "ui/FlyViewManager.h"

#include <algorithm>

#include "engine/assets/Prefab.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenerender/Camera.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "ui/ObjFly.h"

void FlyViewManager::Collect(double n, engine::Vec2 position, Callback<> callBack) {
    // The callback still runs on this path, so a caller that grants the reward in it is not left
    // waiting.
    if (!IsActiveAndEnabled()) {
        engine::LogWarning("FlyViewManager: switched off; the reward lands at once");
        callBack();
        return;
    }
    StartRoutine(IECollect(n, position, std::move(callBack)));
}

void FlyViewManager::CollectInCenter(double n, Callback<> callBack) {
    if (n == 0) return;
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vec2 centre =
        camera ? camera->ScreenToWorld(camera->ScreenSize() * 0.5f) : engine::Vec2{};
    Collect(n, centre, std::move(callBack));
}

void FlyViewManager::CollectFromMousePosition(double n, Callback<> callBack) {
    if (n == 0) return;
    engine::Camera* camera = engine::Camera::Main();
    const engine::Vec2 pointer = engine::Input::PointerPosition();
    Collect(n, camera ? camera->ScreenToWorld(pointer) : pointer, std::move(callBack));
}

engine::Routine FlyViewManager::IECollect(double n, engine::Vec2 position, Callback<> callBack) {
    // For n = 3 the icons leave at about 0, 0.03 and 0.06 s, and the landing check starts at 0.09
    // s. For n = 20 eight icons leave, with seven waits between them, about 0.21 s in all.
    if (n <= kFlyCount) {
        for (int i = 0; i < n; ++i) {
            Launch(i, position);
            co_await engine::Wait(kDelayTime);
        }
    } else {
        for (int i = 1; i <= kFlyCount; ++i) {
            Launch(i, position);
            if (i < kFlyCount) co_await engine::Wait(kDelayTime);
        }
    }
    // Emptied references are pruned on each check; otherwise an icon destroyed before landing
    // would keep the list non-empty and callBack would never run.
    co_await engine::WaitUntil([this] {
        std::erase_if(listFlyObj, [](const engine::Ref<ObjFly>& icon) { return !icon; });
        return listFlyObj.empty();
    });
    callBack();
}

void FlyViewManager::Launch(int index, engine::Vec2 position) {
    engine::GameObject* object = engine::Prefab::Instantiate(engine::Prefab::Load(coinFlyObj.path),
                                                             GetScene(), &GetGameObject());
    if (!object) return;  // the loader has logged the missing prefab
    auto* icon = object->GetComponent<ObjFly>();
    if (!icon) {
        engine::LogError("FlyViewManager: " + coinFlyObj.path + " has no ObjFly on its root");
        GetScene().Destroy(object);
        return;
    }
    object->SetParent(flyObjParent ? flyObjParent : &GetGameObject());
    icon->SetPosition(position);
    // The new parent may sit at another depth or scale, so local z and scale are reset after the
    // reparenting.
    const engine::Vec3 local = object->GetTransform().LocalPosition();
    object->GetTransform().SetLocalPosition(engine::Vec3{local.x, local.y, 0.0f});
    object->GetTransform().SetLocalScale(1.0f);
    listFlyObj.emplace_back(icon);
    // A zero-time flight puts the icon at its start; the real one begins a frame later.
    icon->FlyTo(position, 0.0f, nullptr);

    engine::Ref<FlyViewManager> self(this);
    engine::Ref<ObjFly> flying(icon);
    // The references are passed as parameters, not captured: parameters are kept in the coroutine
    // frame, while captures would die with this temporary lambda at the first suspension.
    icon->StartRoutine([](engine::Ref<FlyViewManager> self, engine::Ref<ObjFly> flying,
                          int index) -> engine::Routine {
        co_await engine::NextFrame();
        if (!self || !flying) co_return;
        flying->FlyTo(
            self->targetTrans, kFlyTime,
            [self, flying] {
                if (self && flying) self->OnArrived(flying.Get());
            },
            index);
    }(self, flying, index));
}

void FlyViewManager::OnArrived(ObjFly* icon) {
    PulseCounter();
    std::erase_if(listFlyObj,
                  [icon](const engine::Ref<ObjFly>& flying) { return flying.Get() == icon; });
    GetScene().Destroy(&icon->GetGameObject());
}

void FlyViewManager::PulseCounter() {
    if (!storeSth) return;
    engine::Transform& counter = storeSth->GetTransform();
    auto& tweens = engine::TweenManager::Main();
    // Icons can land 0.03 s apart while a pulse lasts 0.5 s, so each landing restarts the pulse
    // instead of stacking another on it. SetTarget below is what lets this kill find the sequence.
    tweens.KillTweensOf(&counter);
    engine::Sequence pulse = tweens.CreateSequence();
    pulse.Append(tweens.Scale(counter, kPulseScale, kPulseStepTime))
        .Append(tweens.Scale(counter, 1.0f, kPulseStepTime));
    pulse.SetTarget(&counter).SetLink(storeSth->GetGameObject());
}

void FlyViewManager::OnDestroy() {
    listFlyObj.clear();
}
