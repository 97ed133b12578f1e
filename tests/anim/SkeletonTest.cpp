/*
 * Checks how a posed skeleton turns bones, skins, attachments and colours into a list of sprites
 * to draw. The fixture builds a new Skeleton on the arm data for each test, so a changed pose or
 * skin doesn't carry over to the next. Tests change state through the skeleton's setters and read
 * the outcome back, mostly by looking up a draw item by slot name. Changes to a local pose or to
 * the flip are followed by UpdateWorldTransforms before world positions are read.
 */
#include "engine/anim/Skeleton.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "tests/anim/AnimFixture.h"

using namespace engine;

namespace {

class SkeletonTest : public testing::Test {
protected:
    std::shared_ptr<const SkeletonData> data = animtest::ArmData();
    // Must stay below data: members are initialised in declaration order, and this one is built
    // from it.
    Skeleton skeleton{data};

    // Takes a new draw list on each call and keeps it in items, so the returned pointer is good
    // only until items is next assigned. A slot that shows nothing has no entry and gives null.
    const SkeletonDrawItem* Item(std::string_view slot) {
        items = skeleton.DrawList();
        for (const auto& item : items)
            if (item.Slot == data->FindSlot(slot)) return &item;
        return nullptr;
    }
    std::string_view SpriteOf(std::string_view slot) {
        const SkeletonDrawItem* item = Item(slot);
        return item ? item->Sprite : std::string_view("<none>");
    }

    std::vector<SkeletonDrawItem> items;
};

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

}  // namespace

TEST_F(SkeletonTest, WorldTransformsChainParentsAndFlipMirrorsAboutTheRoot) {
    // arm: at (1, 0) turned 90°, so its x axis points up; hand is 2 along it.
    ExpectNear(skeleton.WorldTransform(2).Origin(), {1, 2});
    // The fist sits 0.5 further along the hand's x axis.
    ExpectNear(Item("hand")->Transform.Origin(), {1, 2.5f});
    EXPECT_NEAR(Item("hand")->Transform.Rotation(), 90.0f, 1e-4f);

    skeleton.LocalPose(1).Rotation = 0;
    // With the arm unturned at (1, 0) and its x axis doubled, the hand's offset of 2 becomes 4,
    // which puts it at 1 + 4 = 5.
    skeleton.LocalPose(1).ScaleX = 2;
    skeleton.UpdateWorldTransforms();
    ExpectNear(skeleton.WorldTransform(2).Origin(), {5, 0});

    skeleton.SetFlip(true, false);
    skeleton.UpdateWorldTransforms();
    ExpectNear(skeleton.WorldTransform(2).Origin(), {-5, 0});
    // A half turn would also move the hand to -5, but a mirror reverses handedness, which shows as
    // a negative determinant.
    EXPECT_LT(Item("hand")->Transform.Determinant(), 0.0f);
}

TEST_F(SkeletonTest, DrawListFollowsSlotOrderWithSkeletonAlphaApplied) {
    items = skeleton.DrawList();
    ASSERT_EQ(items.size(), 2u);  // the hat slot shows nothing
    EXPECT_EQ(items[0].Sprite, "Sprites/body");
    EXPECT_EQ(items[0].Width, 2.0f);
    EXPECT_EQ(items[0].Height, 3.0f);
    EXPECT_EQ(items[1].Sprite, "Sprites/fist");
    EXPECT_NEAR(items[0].Tint.a, 0.8f, 1e-6f);

    // The skeleton's alpha multiplies each slot's own: 0.8 * 0.5 = 0.4 for the body, 1 * 0.5 = 0.5
    // for the fist.
    skeleton.SetAlpha(0.5f);
    items = skeleton.DrawList();
    EXPECT_NEAR(items[0].Tint.a, 0.4f, 1e-6f);
    EXPECT_NEAR(items[1].Tint.a, 0.5f, 1e-6f);
    EXPECT_EQ(items[0].Tint.r, 1.0f);  // alpha only, not premultiplied

    // Alpha is clamped to 0..1. At 0 the slots are still listed, just fully transparent.
    skeleton.SetAlpha(1.5f);
    EXPECT_EQ(skeleton.Alpha(), 1.0f);
    skeleton.SetAlpha(-1);
    EXPECT_EQ(skeleton.Alpha(), 0.0f);
    EXPECT_EQ(skeleton.DrawList()[1].Tint.a, 0.0f);
}

TEST_F(SkeletonTest, SkinsSwitchAttachmentsAndStackOnTopOfEachOther) {
    ASSERT_TRUE(skeleton.SetSkin("red"));
    EXPECT_EQ(SpriteOf("body"), "Sprites/body_red");
    EXPECT_EQ(SpriteOf("hand"), "Sprites/fist");  // red has no fist: default's is used

    ASSERT_TRUE(skeleton.AddSkin("cap"));  // a hat skin over the body skin
    EXPECT_EQ(SpriteOf("body"), "Sprites/body_red");
    EXPECT_EQ(SpriteOf("hat"), "Sprites/cap");
    EXPECT_EQ(skeleton.SkinNames(), (std::vector<std::string>{"red", "cap"}));

    ASSERT_TRUE(skeleton.SetSkin("red"));  // cap no longer in use: its slot goes back to setup
    EXPECT_EQ(SpriteOf("hat"), "<none>");

    LogCapture log;
    // A failed switch leaves the skin in use as it was, so the body stays red.
    EXPECT_FALSE(skeleton.SetSkin("blue"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "arm.json: no skin \"blue\""));
    EXPECT_EQ(SpriteOf("body"), "Sprites/body_red");

    ASSERT_TRUE(skeleton.SetSkin("default"));
    EXPECT_EQ(SpriteOf("body"), "Sprites/body");
    EXPECT_TRUE(skeleton.SkinNames().empty());
}

TEST_F(SkeletonTest, AttachmentsSetByNameAndResetToSetup) {
    EXPECT_TRUE(skeleton.SetAttachment("hat", "hat/7"));
    EXPECT_EQ(SpriteOf("hat"), "Sprites/hat7");
    EXPECT_TRUE(skeleton.SetAttachment("hat", ""));
    EXPECT_EQ(SpriteOf("hat"), "<none>");

    LogCapture log;
    EXPECT_FALSE(skeleton.SetAttachment("tail", "x"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no slot \"tail\""));
    // Unlike an unknown slot, an unknown attachment name is accepted with a warning, and the slot
    // then draws nothing.
    EXPECT_TRUE(skeleton.SetAttachment("hat", "hat/99"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "slot \"hat\" has no attachment \"hat/99\""));
    EXPECT_EQ(SpriteOf("hat"), "<none>");
    // Only the cap skin defines "cap": the name resolves once that skin is in use.
    skeleton.SetAttachment("hat", "cap");
    EXPECT_EQ(SpriteOf("hat"), "<none>");
    skeleton.AddSkin("cap");
    EXPECT_EQ(SpriteOf("hat"), "Sprites/cap");

    // Slot and bone indices differ: slot 1 is the hand, while bone 1 is the arm.
    skeleton.SetAttachment("hand", "open");
    skeleton.SetSlotColor(0, kBlack);
    skeleton.LocalPose(1).Rotation = 5;
    skeleton.SetToSetupPose();
    EXPECT_EQ(skeleton.Attachment(1), "fist");
    EXPECT_EQ(skeleton.Attachment(2), "cap");  // shown by a skin in use
    EXPECT_EQ(skeleton.SlotColor(0), data->Slots[0].SetupColor);
    EXPECT_EQ(skeleton.LocalPose(1).Rotation, 90.0f);
}
