// The lucky spin: the weighted draw and the landing rule of the wheel, and the real popup paying
// a spin's prize for a granted video only.

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/LocalStorage.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "meta/ItemSkin.h"
#include "meta/PickerWheel.h"
#include "meta/RewardSpin.h"
#include "meta/SpinPopup.h"
#include "meta/StoreController.h"
#include "services/Bridge.h"
#include "tests/daily/DailyScene.h"
#include "ui/MainMenu.h"

namespace {

class SpinTest : public DailyTest {
protected:
    // Dereferences the static instance, so a scene holding the popup must be running first.
    SpinPopup& Popup() const { return *SpinPopup::instance; }
    PickerWheel& Wheel() const { return *Popup().pickerWheel; }
    void OpenSpin() {
        MainMenu::instance->OnClickSpin();
        Run(1.2f);
    }
    // A wheel of its own in the scene, with these chances.
    PickerWheel& MakeWheel(std::vector<float> chances) {
        // Needs a running scene, so StartGame comes before this helper.
        engine::GameObject* object = scene->CreateObject("TestWheel");
        auto* wheel = object->AddComponent<PickerWheel>();
        // The wheel turns its own object, so a test can read the rotation through wheelCircle.
        wheel->wheelCircle = object;
        for (float chance : chances)
            wheel->wheelPieces.push_back(WheelPiece{.chance = chance});
        Frame();  // its first frame takes the weights
        return *wheel;
    }
    std::string Analytics() const {
        // The file is opened afresh on each call, so events written since the last one are seen.
        // If it can't be opened the text is empty, and a search for an event finds nothing.
        std::ifstream in(dataDir / "analytics.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

}  // namespace

TEST_F(SpinTest, TheDrawnValuePicksTheFirstPieceWhoseWeightReachesIt) {
    StartGame();
    PickerWheel& wheel = MakeWheel({100, 100, 200});
    EXPECT_DOUBLE_EQ(wheel.accumulatedWeight, 400.0);
    struct Case {
        double unit;
        int piece;
    };
    // The weights add up to 100, 200 and 400, and the unit value is scaled by 400. So 0.25 gives
    // 100, which piece 0 still reaches, while 0.2501 gives 100.04 and falls to piece 1. A value
    // equal to a weight belongs to the lower piece.
    for (Case c : {Case{0.0, 0}, Case{0.25, 0}, Case{0.2501, 1}, Case{0.5, 1}, Case{0.5001, 2},
                   Case{0.9999, 2}})
        EXPECT_EQ(wheel.GetRandomPieceIndex(c.unit, 0.0), c.piece) << c.unit;

    // A piece whose chance has dropped to 0 is redrawn among those that can still come up.
    wheel.wheelPieces[1].chance = 0.0f;
    // 0.4 of 400 is 160, which lies in the stretch of piece 1, so the second number decides. It
    // splits evenly between pieces 0 and 2 at 0.5, though their chances are 100 and 200; a split
    // by chance would come at a third.
    for (double redraw : {0.0, 0.49, 0.5, 0.99}) {
        int piece = wheel.GetRandomPieceIndex(0.4, redraw);
        EXPECT_NE(piece, 1) << redraw;
        EXPECT_EQ(piece, redraw < 0.5 ? 0 : 2) << redraw;
    }
}

TEST_F(SpinTest, EachPieceLandsInsideTheMiddleOfItsAngle) {
    StartGame();
    for (int pieces : {7, 8, 12}) {
        PickerWheel& wheel = MakeWheel(std::vector<float>(static_cast<size_t>(pieces), 100.0f));
        // The division is between integers: 7 pieces get 51 degrees each, not 51.43.
        EXPECT_FLOAT_EQ(wheel.pieceAngle, static_cast<float>(360 / pieces));
        for (int k = 0; k < pieces; ++k) {
            float right = 0, left = 0;
            wheel.LandingRange(k, right, left);
            // With 8 pieces the angle is 45, so piece 2 has its middle at -90 - 45 = -135. The
            // range is three quarters of the angle, 33.75 degrees, and runs from -151.875 on the
            // right to -118.125 on the left.
            EXPECT_NEAR((right + left) / 2, -(wheel.pieceAngle * k) - 45.0f, 1e-3f) << k;
            EXPECT_NEAR(left - right, wheel.pieceAngle * 0.75f, 1e-3f);
        }
    }
}

TEST_F(SpinTest, AWheelWhoseChancesAreAllZeroIsRefused) {
    StartGame();
    // Must be in place before MakeWheel, because the message is logged while that runs.
    engine::LogCapture log;
    PickerWheel& wheel = MakeWheel({0, 0, 0});
    EXPECT_TRUE(log.ContainsText("You can't set all pieces chance to zero"));
    bool isStarted = false;
    wheel.OnSpinStart([&] { isStarted = true; });
    EXPECT_FALSE(wheel.Spin());
    // A spin started in spite of the refusal would have this second to show itself in the
    // callback, the flag or the rotation.
    Run(1.0f);
    EXPECT_FALSE(isStarted);
    EXPECT_FALSE(wheel.IsSpinning());
    EXPECT_FLOAT_EQ(wheel.wheelCircle->GetTransform().LocalRotation(), 0.0f);
}

TEST_F(SpinTest, AGrantedVideoSpinsTheWheelOntoThePrizeItPays) {
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    OpenSpin();
    const int coins = LocalStorage::NumberOfCoin();
    const int hints = LocalStorage::NumberOfHint();
    Press("SpinPopup/btnSpin");
    ASSERT_TRUE(Wheel().IsSpinning());
    EXPECT_NE(Analytics().find("Lucky_Spin"), std::string::npos);
    // The spin began during the press, so its full duration counted from here is sure to reach
    // past its end.
    Run(static_cast<float>(Wheel().spinDuration));
    ASSERT_FALSE(Wheel().IsSpinning());
    RewardSpin* prize = Popup().currentRewardSpin;
    ASSERT_NE(prize, nullptr);

    // The piece under the pointer is the one drawn: its middle sits at −(angle × k) − 45.
    int k = 0;
    // The loop has no bound of its own: it relies on the prize belonging to one of the wheel's
    // pieces.
    while (Wheel().wheelPieces[static_cast<size_t>(k)].rewardSpin != prize)
        ++k;
    const float rotation = Wheel().wheelCircle->GetTransform().LocalRotation();
    // The remainder drops the full turns and leaves an offset from the pointer between -180 and
    // 180. With 8 pieces and k = 2, a rotation of 2295 gives -135 + 2295 = 2160, six whole turns,
    // so the offset is 0.
    const float pieceAt = std::remainder(-(Wheel().pieceAngle * k) - 45.0f + rotation, 360.0f);
    EXPECT_LE(std::abs(pieceAt), Wheel().halfPieceAngleWithPaddings + 1e-3f) << k;
    // The wheel must turn about 720 degrees for each second of the spin, less one turn at most for
    // where the piece lies. A 4 s spin would need at least 2520 degrees.
    EXPECT_GE(std::abs(rotation), 720.0f * Wheel().spinDuration - 360.0f);

    Run(3.0f);
    switch (prize->rewardType) {
        case RewardSpin::RewardType::Coin:
            EXPECT_EQ(LocalStorage::NumberOfCoin(), coins + prize->amount);
            break;
        case RewardSpin::RewardType::Hint:
            EXPECT_EQ(LocalStorage::NumberOfHint(), hints + prize->amount);
            break;
        case RewardSpin::RewardType::Skin:
            EXPECT_NE(Popup().tempItemSkin.Get(), nullptr);
            break;
    }
    if (prize->rewardType != RewardSpin::RewardType::Skin) {
        EXPECT_EQ(Popup().currentResultContainer, nullptr);  // the panel closed by itself
        EXPECT_FLOAT_EQ(Wheel().wheelCircle->GetTransform().LocalRotation(), 0.0f);
    }
}

TEST_F(SpinTest, AVideoThatDoesNotGrantItsRewardLeavesTheWheelIdle) {
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    OpenSpin();
    Bridge::Instance()->isLocalRewardGrantedAtOnce = false;
    const int coins = LocalStorage::NumberOfCoin();
    Press("SpinPopup/btnSpin");
    Run(2.0f);
    EXPECT_FALSE(Wheel().IsSpinning());
    EXPECT_FALSE(Popup().isSpinning);
    // The event is written though no spin follows, so it records the press and not a granted
    // video.
    EXPECT_NE(Analytics().find("Lucky_Spin"), std::string::npos);
    EXPECT_EQ(LocalStorage::NumberOfCoin(), coins);
}

TEST_F(SpinTest, ASkinPrizeIsUnlockedAndWornOnlyWhenThePlayerSaysSo) {
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    OpenSpin();
    WheelPiece* skinPiece = nullptr;
    for (WheelPiece& piece : Wheel().wheelPieces)
        if (piece.rewardSpin->rewardType == RewardSpin::RewardType::Skin) skinPiece = &piece;
    ASSERT_NE(skinPiece, nullptr);
    // Taken before the spin completes, since the piece then moves on to another skin.
    ItemSkin* offered = skinPiece->rewardSpin->itemSkinReward.Get();
    ASSERT_NE(offered, nullptr);
    // Called directly, so the test does not depend on what the wheel would draw.
    Popup().OnSpinComplete(*skinPiece);
    Run(0.7f);
    EXPECT_TRUE(offered->IsUnlock());
    EXPECT_FALSE(offered->IsInUse());
    EXPECT_NE(skinPiece->rewardSpin->itemSkinReward.Get(), offered);  // the next skin is on offer
    Popup().OnClickUseNewSkin();
    Run(0.7f);
    EXPECT_TRUE(offered->IsInUse());
    EXPECT_EQ(Popup().currentResultContainer, nullptr);
}

TEST_F(SpinTest, WithThePoolEmptyTheSkinPiecesOfferNothingAndNeverComeUp) {
    SetNow("2024-05-07T10:00:00");
    StartOnMainMenu();
    OpenSpin();
    // Unlocking each skin that could still be drawn is what empties the pool.
    for (ItemSkin* item : StoreController::instance->GetAllItemAvailableForRandom())
        item->SetIsUnlock(true);
    std::vector<int> skinPieces;
    for (WheelPiece& piece : Wheel().wheelPieces) {
        if (piece.rewardSpin->rewardType != RewardSpin::RewardType::Skin) continue;
        piece.rewardSpin->InitNewItemSkin();
        EXPECT_EQ(piece.rewardSpin->itemSkinReward.Get(), nullptr);
        EXPECT_FLOAT_EQ(piece.chance, 0.0f);
        EXPECT_EQ(piece.rewardSpin->spriteReward.path, piece.rewardSpin->rewardSkinDefault.path);
        skinPieces.push_back(piece.index);
    }
    ASSERT_FALSE(skinPieces.empty());
    for (int step = 0; step < 100; ++step) {
        // 37 shares no factor with 100, so the second number takes each hundredth once while the
        // first walks round the wheel. Step 3, for example, draws with 0.03 and 0.11.
        const int drawn = Wheel().GetRandomPieceIndex(step / 100.0, (step * 37 % 100) / 100.0);
        EXPECT_EQ(std::count(skinPieces.begin(), skinPieces.end(), drawn), 0) << step;
    }
}
