#pragma once
// A modal popup over the current screen: a dimming background plus a body that scales in.
//
//   open:  isActive; background in its authored colour at alpha 0; container on and
//          (ScaleContainer) scaled 0 -> 1 over 0.5 s out-expo (showComplete at the end, onUpdate
//          each step); background on and fading to its authored alpha over 0.5 s out-expo at the
//          same time
//   close: at 0.125 s nextAction runs and the body vanishes (no closing scale); the background
//          fades to 0 over 0.25 s in-expo, then goes off and isActive clears
//
// Opening a popup that is already open restarts its open animation. The popup's object name is
// its class name ("RatePopup"), which scripts and the state dump use. Popups animate on real
// time, so they still open and close while game time is stopped (the pause popup).

#include <cstdint>
#include <vector>

#include "core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/DimFade.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

class BasePopup : public engine::Component {
public:
    static constexpr float kOpenTime = 0.5f;
    static constexpr float kCloseBodyTime = 0.125f;
    static constexpr float kCloseBackgroundTime = 0.25f;

    // Authored (layout).
    engine::Image* background = nullptr;      // the dimming layer
    engine::GameObject* container = nullptr;  // the popup body
    bool ScaleContainer = true;

    // Runtime: from open until the background has faded out.
    bool isActive = false;
    // From OnClose until the next open.
    bool isClosing = false;

    virtual void OnOpen(Callback<> showComplete, Callback<> onUpdate);
    virtual void OnClose(Callback<> nextAction);
    // What a trigger calls; popups that prepare content override these and call the above.
    virtual void OnOpen();
    virtual void OnClose();
    // The back key while this is the topmost popup: its "no" or "close" (OnClose by default).
    virtual void OnBack();

    // The open popup opened last (the one drawn over the others), or null.
    static BasePopup* Topmost();

    // Grows a button of the popup from where it is to full size on real time (so it still grows
    // while game time is stopped), after `delay`; an empty tween for no object.
    static engine::Tween GrowButton(engine::GameObject* button, float duration, float delay = 0.0f);

    // Every popup that has woken and is not destroyed, in wake order.
    static const std::vector<BasePopup*>& All();

    void Awake() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    // A close still under way when the popup opens again must not hide it afterwards.
    engine::Tween closeBody;
    DimFade backgroundDim;
    uint64_t openOrder = 0;
};
