#pragma once
// A tween authored on an object (its motion, turn or growth with duration, ease and loops),
// made when it is first played and kept after it completes, so that it can be paused, resumed
// and restarted by other components (BoxMove46 runs and stops one in turns).

#include <string>

#include "engine/math/Vector.h"
#include "engine/scene/Component.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/Tween.h"

enum class TweenAnimationType { Move, LocalMove, Rotate, LocalRotate, Scale };

class TweenAnimation : public engine::Component {
public:
    // Authored.
    TweenAnimationType animationType = TweenAnimationType::Move;
    // Position in units (Move, LocalMove), degrees in z (Rotate, LocalRotate), or local scale in
    // x and y (Scale).
    engine::Vec3 endValue;
    bool isRelative = false;  // endValue is an offset from where the object starts
    float duration = 1.0f;    // seconds per cycle, > 0
    float delay = 0.0f;       // seconds before the first cycle
    std::string ease = "OutQuad";
    int loops = 1;  // cycles in all; -1 for ever
    engine::LoopType loopType = engine::LoopType::Restart;
    bool autoPlay = true;  // play on the first frame

    // Makes the tween and plays it, or resumes it when paused.
    void DOPlay();
    void DOPause();
    void DOTogglePause();
    void DORestart();
    void DOKill();
    bool IsPlaying() const { return tween.IsPlaying(); }

    void Start() override;
    void OnDestroy() override;
    bool WantsUpdates() const override { return false; }

private:
    void Create();

    engine::Tween tween;
};
