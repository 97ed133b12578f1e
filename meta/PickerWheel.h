#pragma once
// The lucky-spin wheel: equal pieces, each with a reward and a chance weight. A spin draws a
// piece by weight and turns the wheel 2 full turns per second of `spinDuration` (in-out-quad)
// before landing inside the middle 75% of that piece under the pointer, ticking as pieces pass.
//
// Drawing: r = uniform [0, 1) × the sum of chances at start; the first piece whose cumulative
// weight reaches r. A piece whose chance has since dropped to 0 (its last skin was won) is
// replaced by one drawn uniformly among the pieces that had a positive chance at start and still
// have one.
// Landing: piece k sits at −(pieceAngle × k) − 45 degrees on the wheel graphic, where
// pieceAngle = 360 / pieces in whole degrees.

#include <functional>
#include <vector>

#include "engine/assets/AssetPath.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class GameObject;
}  // namespace engine
class RewardSpin;

struct WheelPiece {
    float chance = 100.0f;  // weight; 0 never comes up
    RewardSpin* rewardSpin = nullptr;
    // Computed at start.
    int index = 0;
    double weight = 0.0;  // cumulative chance up to and including this piece
};

class PickerWheel final : public engine::Component {
public:
    static constexpr int kMinPieces = 2;
    static constexpr int kMaxPieces = 12;
    static constexpr float kTurnsPerSecond = 2.0f;
    static constexpr float kLandingOffset = 45.0f;

    // Authored.
    engine::GameObject* wheelCircle = nullptr;
    int spinDuration = 8;  // seconds
    std::vector<WheelPiece> wheelPieces;
    float wheelSize = 1.0f;
    engine::AssetPath tickClip;  // played as each piece passes the pointer

    // Computed at start.
    float pieceAngle = 0.0f;
    float halfPieceAngle = 0.0f;
    float halfPieceAngleWithPaddings = 0.0f;
    double accumulatedWeight = 0.0;
    std::vector<int> nonZeroChancesIndices;

    bool IsSpinning() const { return isSpinning; }
    void OnSpinStart(std::function<void()> action) { onSpinStartEvent = std::move(action); }
    void OnSpinEnd(std::function<void(WheelPiece&)> action) { onSpinEndEvent = std::move(action); }

    // The piece for a uniform draw `unit` in [0, 1) and, when it must be redrawn, `redraw`.
    int GetRandomPieceIndex(double unit, double redraw) const;
    // The landing rotation's range for piece k, before the full turns: [left, right] degrees.
    void LandingRange(int k, float& right, float& left) const;
    // false (and nothing turns) while spinning or when no piece can come up.
    bool Spin();
    void Reset();
    WheelPiece* PieceOf(const RewardSpin& reward);

    // The weights are taken on the wheel's first frame (or its first spin, if sooner).
    void Start() override;
    bool WantsUpdates() const override { return false; }

private:
    void Setup();
    void TickAsPiecesPass(float rotation);

    bool isSpinning = false;
    bool isSetUp = false;
    long lastTickPiece = 0;
    std::function<void()> onSpinStartEvent;
    std::function<void(WheelPiece&)> onSpinEndEvent;
    engine::Tween turn;
};
