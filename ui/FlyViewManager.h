#pragma once
// The reward fly: up to eight coin icons launched 0.03 s apart from where the reward was
// earned, each flying a curve to the counter's coin icon in 0.5 s; the counter text pulses as
// each one lands, and the collect's callBack runs once no icon of any collect is in flight.
//
//   n <= 8: n icons, indices 0 .. n-1 (whole n), 0.03 s after each
//   n > 8:  8 icons, indices 1 .. 8, 0.03 s after each of the first seven

#include <vector>

#include "core/Callback.h"
#include "engine/assets/AssetPath.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class ObjFly;

class FlyViewManager : public engine::Component {
public:
    static constexpr int kFlyCount = 8;
    static constexpr float kDelayTime = 0.03f;
    static constexpr float kFlyTime = 0.5f;
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseStepTime = 0.25f;

    // Authored (layout): the prefab of one coin icon, with an ObjFly on its root.
    engine::AssetPath coinFlyObj{"UI/CoinFly"};

    // Runtime; icons in flight in launch order (one destroyed from outside reads empty).
    std::vector<engine::Ref<ObjFly>> listFlyObj;

    engine::Text* StoreSth() const { return storeSth; }
    void SetStoreSth(engine::Text* text) { storeSth = text; }
    engine::GameObject* FlyObjParent() const { return flyObjParent; }
    void SetFlyObjParent(engine::GameObject* parent) { flyObjParent = parent; }
    void SetTargetTran(engine::GameObject* target) { targetTrans = target; }

    virtual void Collect(double n, engine::Vec2 position, Callback<> callBack);
    void CollectInCenter(double n, Callback<> callBack);
    void CollectFromMousePosition(double n, Callback<> callBack);

    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    engine::Routine IECollect(double n, engine::Vec2 position, Callback<> callBack);
    void Launch(int index, engine::Vec2 position);
    void OnArrived(ObjFly* icon);
    void PulseCounter();

    engine::Text* storeSth = nullptr;
    engine::GameObject* targetTrans = nullptr;
    engine::GameObject* flyObjParent = nullptr;
};
