/*
 * Draws a prize by weight first and then turns the wheel to it, so the animation never decides the
 * result. Setup derives the angles and cumulative weights once; Spin draws piece k, picks a
 * landing angle from LandingRange and starts a tween that calls TickAsPiecesPass on its updates
 * and hands piece k to the end handler. Handlers set through OnSpinStart and OnSpinEnd serve one
 * completed spin and must be set again for the next.
 */
#include "meta/PickerWheel.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundController.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "meta/RewardSpin.h"

namespace {

// Dividing a 32-bit draw by 2^32 keeps the result below 1: the largest is 4294967295 / 4294967296.
double UnitDraw() {
    return engine::Random::Shared().NextU32() / 4294967296.0;
}

}  // namespace

void PickerWheel::Start() {
    Setup();
}

void PickerWheel::Setup() {
    // Start and Spin both call this, and the first call wins. Chances changed later do not alter
    // the weights; the draw notices them by reading each piece's chance again.
    if (isSetUp) return;
    isSetUp = true;
    const int count = static_cast<int>(wheelPieces.size());
    if (count < kMinPieces || count > kMaxPieces)
        engine::LogWarning("PickerWheel: " + std::to_string(count) + " pieces; a wheel has " +
                           std::to_string(kMinPieces) + " to " + std::to_string(kMaxPieces));
    // Integer division: 8 pieces give 45 degrees, 7 give 51.
    pieceAngle = count > 0 ? static_cast<float>(360 / count) : 360.0f;
    halfPieceAngle = pieceAngle * 0.5f;
    // With 8 pieces the half angle is 22.5 and this is 16.875, which keeps the landing off the
    // borders.
    halfPieceAngleWithPaddings = halfPieceAngle - halfPieceAngle * 0.25f;
    accumulatedWeight = 0.0;
    nonZeroChancesIndices.clear();
    for (int i = 0; i < count; ++i) {
        WheelPiece& piece = wheelPieces[static_cast<size_t>(i)];
        // A negative chance counts as 0, so the sums never fall. Chances 50, 0, 30 give weights
        // 50, 50, 80.
        accumulatedWeight += piece.chance > 0.0f ? piece.chance : 0.0f;
        piece.weight = accumulatedWeight;
        piece.index = i;
        if (piece.chance > 0.0f) nonZeroChancesIndices.push_back(i);
        if (piece.rewardSpin) piece.rewardSpin->wheel = this;
    }
    if (nonZeroChancesIndices.empty()) engine::LogError("You can't set all pieces chance to zero");
}

int PickerWheel::GetRandomPieceIndex(double unit, double redraw) const {
    // With weights 50, 50, 80 a unit of 0.7 gives r = 56 and so piece 2. A unit of 0 gives r = 0,
    // which piece 0 matches even with chance 0; the redraw below covers that.
    const double r = unit * accumulatedWeight;
    int index = 0;
    for (const WheelPiece& piece : wheelPieces) {
        if (piece.weight >= r) {
            index = piece.index;
            break;
        }
    }
    if (wheelPieces.empty() || wheelPieces[static_cast<size_t>(index)].chance > 0.0f) return index;
    // Redrawn among the pieces that can still come up: one whose chance has since dropped to 0
    // (its last skin was won) would otherwise land on a prize that is not there.
    std::vector<int> open;
    for (int i : nonZeroChancesIndices)
        if (wheelPieces[static_cast<size_t>(i)].chance > 0.0f) open.push_back(i);
    if (open.empty()) return index;
    // With two open pieces a redraw of 0.9 gives 1.8, so entry 1; the min below keeps a redraw of
    // 1 inside the list.
    size_t at = static_cast<size_t>(redraw * static_cast<double>(open.size()));
    return open[std::min(at, open.size() - 1)];
}

void PickerWheel::LandingRange(int k, float& right, float& left) const {
    // For k = 2 of 8 pieces the angle is -90, so right is -106.875 - 45 = -151.875 and left is
    // -73.125 - 45 = -118.125.
    const float angle = -(pieceAngle * static_cast<float>(k));
    right = std::fmod(angle - halfPieceAngleWithPaddings, 360.0f) - kLandingOffset;
    left = std::fmod(angle + halfPieceAngleWithPaddings, 360.0f) - kLandingOffset;
}

bool PickerWheel::Spin() {
    Setup();
    if (isSpinning) return false;
    const bool canLand = std::any_of(wheelPieces.begin(), wheelPieces.end(),
                                     [](const WheelPiece& p) { return p.chance > 0.0f; });
    if (nonZeroChancesIndices.empty() || !canLand) {
        engine::LogError("You can't set all pieces chance to zero");
        return false;
    }
    // Set before the start handler runs, so a Spin called from inside it is refused.
    isSpinning = true;
    if (onSpinStartEvent) onSpinStartEvent();
    const double unit = UnitDraw();
    const int k = GetRandomPieceIndex(unit, UnitDraw());
    float right = 0.0f, left = 0.0f;
    LandingRange(k, right, left);
    const float a = engine::Random::Shared().Range(right, left);
    if (!wheelCircle) {
        engine::LogWarning("PickerWheel: no wheel to turn");
        isSpinning = false;
        return false;
    }
    engine::Transform& wheel = wheelCircle->GetTransform();
    const float start = wheel.LocalRotation();
    // At 8 seconds the full turns make 5760 degrees, or 16 turns. From rotation 0 with a = -135
    // the wheel ends at -5625. The turn is added to the current rotation, while the landing range
    // is measured from 0, the rotation Reset restores.
    const float end = start - (a + 720.0f * static_cast<float>(spinDuration));
    // Seeded with the starting piece, so the first update does not tick unless a border was
    // crossed.
    lastTickPiece = std::lround(std::floor(start / pieceAngle));
    engine::Ref<PickerWheel> self(this);
    turn = engine::TweenManager::Main()
               .To([&wheel] { return wheel.LocalRotation(); },
                   [self, &wheel](float degrees) {
                       wheel.SetLocalRotation(degrees);
                       if (self) self->TickAsPiecesPass(degrees);
                   },
                   end, static_cast<float>(spinDuration))
               .SetEase(engine::Ease::InOutQuad)
               .SetLink(*wheelCircle)
               .OnComplete([self, k] {
                   if (!self) return;
                   self->isSpinning = false;
                   // Moved out before the call, with isSpinning already cleared, so the handler
                   // can set new handlers and spin again without losing them.
                   auto end = std::exchange(self->onSpinEndEvent, nullptr);
                   self->onSpinStartEvent = nullptr;
                   if (end) end(self->wheelPieces[static_cast<size_t>(k)]);
               });
    return true;
}

void PickerWheel::TickAsPiecesPass(float rotation) {
    // floor keeps the steps even below zero: with 45 degrees a piece, -10 gives -1 and -50 gives
    // -2. Several borders crossed in one update make one tick.
    const long piece = std::lround(std::floor(rotation / pieceAngle));
    if (piece == lastTickPiece) return;
    lastTickPiece = piece;
    if (SoundController* sound = SoundController::instance; sound && !tickClip.IsEmpty())
        sound->PlayAudioClip(tickClip);
}

void PickerWheel::Reset() {
    if (wheelCircle) wheelCircle->GetTransform().SetLocalRotation(0.0f);
}

WheelPiece* PickerWheel::PieceOf(const RewardSpin& reward) {
    for (WheelPiece& piece : wheelPieces)
        if (piece.rewardSpin == &reward) return &piece;
    return nullptr;
}
