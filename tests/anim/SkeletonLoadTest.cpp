/*
 * Checks what the skeleton reader makes of good, damaged and missing input. Good data must load
 * without a log line. A bad part costs one warning that names the file and field, and the parts
 * around it stay usable. Input that is no skeleton at all gives an error and an empty skeleton
 * that can still be played. Most tests create the LogCapture first, then parse or load, then look
 * at both the log and the resulting data. The last tests load the game's own skeletons from the
 * source tree, play every animation in them and look up the names that are relied on.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/log/Log.h"
#include "tests/anim/AnimFixture.h"
#include "tests/support/TestSupport.h"

using namespace engine;

TEST(SkeletonLoad, ReadsEveryPartOfAWellFormedFile) {
    LogCapture log;
    auto data = animtest::ArmData();
    EXPECT_TRUE(log.Records().empty());

    ASSERT_EQ(data->Bones.size(), 3u);
    // Parents are stored as indices into Bones, in file order: "hand" points to "arm" at 1.
    EXPECT_EQ(data->Bones[2].Parent, 1);
    EXPECT_EQ(data->Bones[1].Rotation, 90.0f);
    EXPECT_EQ(data->Bones[1].Length, 2.0f);
    ASSERT_EQ(data->Slots.size(), 3u);
    EXPECT_EQ(data->Slots[0].SetupAttachment, "body");
    // The alpha byte CC is 204, and 204 / 255 = 0.8.
    EXPECT_NEAR(data->Slots[0].SetupColor.a, 0.8f, 1e-6f);
    EXPECT_EQ(data->Slots[2].SetupAttachment, "");
    // The JSON lists two skins; "default" is put in front of them, so "red" is 1 and "cap" is 2.
    ASSERT_EQ(data->Skins.size(), 3u);
    EXPECT_EQ(data->Skins[SkeletonData::kDefaultSkin].Name, "default");
    ASSERT_EQ(data->Skins[2].Shows.size(), 1u);
    EXPECT_EQ(data->Skins[2].Shows[0].second, "cap");
    // "body" exists twice for this slot, and asking with the "red" skin must find the red version.
    EXPECT_EQ(data->FindAttachment(data->FindSkin("red"), 0, "body")->Sprite, "Sprites/body_red");
    // This attachment belongs to the "cap" skin alone, so looking in the default skin finds
    // nothing.
    EXPECT_EQ(data->FindAttachment(SkeletonData::kDefaultSkin, 2, "cap"), nullptr);

    const Animation* turn = data->FindAnimation("turn");
    ASSERT_NE(turn, nullptr);
    EXPECT_EQ(turn->Duration, 1.0f);
    ASSERT_EQ(turn->Events.size(), 1u);
    const AnimationEvent& half = turn->Events[0];
    EXPECT_EQ(half.Time, 0.5f);
    EXPECT_EQ(half.IntValue, 3);
    EXPECT_EQ(half.FloatValue, 1.5f);
    EXPECT_EQ(half.StringValue, "x");
}

TEST(SkeletonLoad, DurationDefaultsToTheLastKeyOrEvent) {
    auto data = SkeletonData::Parse(R"({"bones": [{"name": "b"}], "animations": [
        {"name": "a", "timelines": [{"bone": "b", "type": "rotate", "keys": [{"time": 0}, {"time": 0.75}]}],
         "events": [{"name": "e", "time": 1.25}, {"name": "d", "time": 0.5}]}]})",
                                    "d.json");
    const Animation* a = data->FindAnimation("a");
    ASSERT_NE(a, nullptr);
    // The later of the last key (0.75) and the last event (1.25), even though that event is listed
    // first.
    EXPECT_EQ(a->Duration, 1.25f);
    ASSERT_EQ(a->Events.size(), 2u);
    EXPECT_EQ(a->Events[0].Name, "d");  // sorted by time
}

// One damaged text and what must come of it. logged may be just a piece of the message; the file
// name in front is checked separately. check looks at what survived.
struct BadDataCase {
    const char* name;
    const char* json;
    const char* logged;  // fragment of the one warning expected
    std::function<void(const SkeletonData&)> check;
};

// GoogleTest finds this through the type's own namespace and uses it to show the parameter;
// without it a failure would print the struct's raw bytes.
void PrintTo(const BadDataCase& c, std::ostream* os) {
    *os << c.name;
}

class SkeletonLoadBadData : public testing::TestWithParam<BadDataCase> {};

TEST_P(SkeletonLoadBadData, LogsOneLineNamingFileAndFieldAndSkipsTheBadPart) {
    const BadDataCase& c = GetParam();
    LogCapture log;
    auto data = SkeletonData::Parse(c.json, "bad.json");
    // Exactly one record: this catches a silent reader as well as one whose first complaint sets
    // off others. ASSERT also stops the test before Records()[0] is read from an empty list.
    ASSERT_EQ(log.Records().size(), 1u) << c.name;
    const LogRecord& line = log.Records()[0];
    EXPECT_EQ(line.level, LogLevel::Warning);
    // rfind with position 0 can match only at the start, so this means "begins with".
    EXPECT_EQ(line.message.rfind("bad.json: ", 0), 0u) << line.message;
    EXPECT_NE(line.message.find(c.logged), std::string::npos) << line.message;
    EXPECT_EQ(line.message.find('\n'), std::string::npos);
    c.check(*data);
}

// Bones "root" and "arm", slot "s" with attachment "a", for the cases below to build on.
#define SF_BASE_BONES R"("bones": [{"name": "root"}, {"name": "arm", "parent": "root"}])"
// The slot sits on "arm", so SF_BASE_BONES has to come before it. Its setup attachment is defined
// here too; otherwise it would add a warning of its own. The cases supply the outer braces and the
// commas, and neighbouring literals join into one text.
#define SF_BASE_SLOTS \
    R"("slots": [{"name": "s", "bone": "arm", "attachment": "a"}], "attachments": [{"slot": "s", "name": "a", "sprite": "S"}])"

// Each text holds a single fault, because a second warning would fail the test. Indices in the
// messages are places in the JSON list, not in the result: when bones[0] is skipped, "root" from
// place 1 becomes bone 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SkeletonLoadBadData,
    testing::Values(
        BadDataCase{"unknown parent",
                    R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "nope"}]})",
                    "bones[1].parent \"nope\" is not an earlier bone; bone skipped",
                    [](const SkeletonData& d) { EXPECT_EQ(d.Bones.size(), 1u); }},
        BadDataCase{"parent listed after the child",
                    R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})",
                    "bones[0].parent \"root\" is not an earlier bone",
                    [](const SkeletonData& d) { EXPECT_EQ(d.FindBone("root"), 0); }},
        BadDataCase{"bone name twice", R"({"bones": [{"name": "root"}, {"name": "root", "x": 3}]})",
                    "bones[1].name \"root\" is used twice",
                    [](const SkeletonData& d) {
                        // The first bone of that name wins, so x keeps its default 0 and not the 3
                        // of the duplicate.
                        ASSERT_EQ(d.Bones.size(), 1u);
                        EXPECT_EQ(d.Bones[0].X, 0.0f);
                    }},
        BadDataCase{"bone without a name", R"({"bones": [{"x": 1}, {"name": "root"}]})",
                    "bones[0].name is missing; bone skipped",
                    [](const SkeletonData& d) { EXPECT_EQ(d.Bones.size(), 1u); }},
        BadDataCase{"number field holding text",
                    R"({"bones": [{"name": "root", "x": "1", "y": 2}]})",
                    "bones[0].x is not a number; using 0",
                    [](const SkeletonData& d) {
                        // Only the faulty field falls back; the bone and its y are kept.
                        EXPECT_EQ(d.Bones[0].X, 0.0f);
                        EXPECT_EQ(d.Bones[0].Y, 2.0f);
                    }},
        BadDataCase{"bones not a list", R"({"bones": {"name": "root"}})", "bones is not a list",
                    [](const SkeletonData& d) { EXPECT_TRUE(d.Bones.empty()); }},
        BadDataCase{"slot on an unknown bone",
                    "{" SF_BASE_BONES R"(, "slots": [{"name": "s", "bone": "leg"}]})",
                    "slots[0].bone \"leg\" is not a bone; slot skipped",
                    [](const SkeletonData& d) { EXPECT_TRUE(d.Slots.empty()); }},
        BadDataCase{"bad colour",
                    "{" SF_BASE_BONES
                    R"(, "slots": [{"name": "s", "bone": "arm", "color": "red"}]})",
                    "slots[0].color \"red\" is not #RRGGBB or #RRGGBBAA; using white",
                    [](const SkeletonData& d) { EXPECT_EQ(d.Slots[0].SetupColor, kWhite); }},
        BadDataCase{"setup attachment nobody defines",
                    "{" SF_BASE_BONES
                    R"(, "slots": [{"name": "s", "bone": "arm", "attachment": "ghost"}]})",
                    "slots[0].attachment \"ghost\" is not an attachment of this slot",
                    [](const SkeletonData& d) { EXPECT_EQ(d.Slots[0].SetupAttachment, ""); }},
        BadDataCase{"attachment in an unlisted skin",
                    "{" SF_BASE_BONES R"(, "slots": [{"name": "s", "bone": "arm"}],
                      "attachments": [{"slot": "s", "name": "a", "skin": "blue", "sprite": "S"}]})",
                    "attachments[0].skin \"blue\" is not a listed skin; attachment skipped",
                    [](const SkeletonData& d) { EXPECT_TRUE(d.Attachments.empty()); }},
        BadDataCase{"attachment without a sprite",
                    "{" SF_BASE_BONES R"(, "slots": [{"name": "s", "bone": "arm"}],
                      "attachments": [{"slot": "s", "name": "a"}]})",
                    "attachments[0].sprite is missing; attachment skipped",
                    [](const SkeletonData& d) { EXPECT_TRUE(d.Attachments.empty()); }},
        BadDataCase{"zero width", "{" SF_BASE_BONES R"(, "slots": [{"name": "s", "bone": "arm"}],
                      "attachments": [{"slot": "s", "name": "a", "sprite": "S", "width": 0}]})",
                    "attachments[0].width 0 is not above 0; using 1",
                    [](const SkeletonData& d) { EXPECT_EQ(d.Attachments[0].Width, 1.0f); }},
        BadDataCase{"skin shows an unknown slot",
                    "{" SF_BASE_BONES "," SF_BASE_SLOTS
                    R"(, "skins": [{"name": "k", "show": {"t": "a"}}]})",
                    "skins[0].show.t is not a slot; skipped",
                    [](const SkeletonData& d) { EXPECT_TRUE(d.Skins[1].Shows.empty()); }},
        BadDataCase{"animation without a name",
                    "{" SF_BASE_BONES R"(, "animations": [{"duration": 1}, {"name": "b"}]})",
                    "animations[0].name is missing; animation skipped",
                    [](const SkeletonData& d) {
                        // The nameless entry is dropped and the one after it moves up to index 0.
                        ASSERT_EQ(d.Animations.size(), 1u);
                        EXPECT_EQ(d.Animations[0].Name, "b");
                    }},
        BadDataCase{
            "keyframes out of order",
            "{" SF_BASE_BONES R"(, "animations": [{"name": "a", "timelines": [{"bone": "arm",
                      "type": "rotate", "keys": [{"time": 0}, {"time": 0.5}, {"time": 0.25}, {"time": 1}]}]}]})",
            "animations[0](a).timelines[0].keys[2].time 0.25 is not after the previous key (0.5)",
            [](const SkeletonData& d) {
                // The skipped key does not become the new "previous": 1 is compared with 0.5, so
                // the keys at 0, 0.5 and 1 remain.
                const auto& keys = d.Animations[0].Timelines[0].Keys;
                ASSERT_EQ(keys.size(), 3u);
                EXPECT_EQ(keys[2].Time, 1.0f);
            }},
        BadDataCase{"key after the duration",
                    "{" SF_BASE_BONES
                    R"(, "animations": [{"name": "a", "duration": 1, "timelines": [
                      {"bone": "arm", "type": "rotate", "keys": [{"time": 0}, {"time": 2}]}]}]})",
                    "keys[1].time 2 is after the duration 1; key skipped",
                    [](const SkeletonData& d) {
                        // A duration given in the file is a limit: the key at 2 goes and the
                        // duration stays 1. Only without one is it taken from the keys and events.
                        EXPECT_EQ(d.Animations[0].Timelines[0].Keys.size(), 1u);
                        EXPECT_EQ(d.Animations[0].Duration, 1.0f);
                    }},
        BadDataCase{
            "unknown timeline type",
            "{" SF_BASE_BONES R"(, "animations": [{"name": "a", "timelines": [
                      {"bone": "arm", "type": "shear", "keys": [{"time": 0}]}]}]})",
            "timelines[0].type \"shear\" is not rotate, translate, scale, color or attachment",
            [](const SkeletonData& d) { EXPECT_TRUE(d.Animations[0].Timelines.empty()); }},
        BadDataCase{"timeline on an unknown bone",
                    "{" SF_BASE_BONES R"(, "animations": [{"name": "a", "timelines": [
                      {"bone": "leg", "type": "rotate", "keys": [{"time": 0}]}]}]})",
                    "timelines[0].bone \"leg\" is not a bone; timeline skipped",
                    [](const SkeletonData& d) { EXPECT_TRUE(d.Animations[0].Timelines.empty()); }},
        BadDataCase{"attachment key nobody defines",
                    "{" SF_BASE_BONES "," SF_BASE_SLOTS
                    R"(, "animations": [{"name": "a", "timelines": [
                      {"slot": "s", "type": "attachment", "keys": [{"time": 0, "attachment": "b"}]}]}]})",
                    "keys[0].attachment \"b\" is not an attachment of slot \"s\" in any skin",
                    [](const SkeletonData& d) {
                        // An unknown attachment name is reported, but the timeline survives.
                        EXPECT_EQ(d.Animations[0].AttachmentTimelines.size(), 1u);
                    }},
        BadDataCase{"bad curve",
                    "{" SF_BASE_BONES
                    R"(, "animations": [{"name": "a", "timelines": [{"bone": "arm",
                      "type": "rotate", "keys": [{"time": 0, "curve": [2, 0, 0, 1]}, {"time": 1}]}]}]})",
                    "keys[0].curve [2,0,0,1] is not linear, stepped",
                    [](const SkeletonData& d) {
                        // A rejected curve does not cost the key, which stays and eases linearly.
                        EXPECT_EQ(d.Animations[0].Timelines[0].Keys[0].Curve.Type,
                                  AnimationCurve::Kind::Linear);
                    }},
        BadDataCase{"event value of the wrong type",
                    "{" SF_BASE_BONES R"(, "animations": [{"name": "a", "events": [
                      {"name": "e", "time": 0, "int": "three", "float": 2}]}]})",
                    "events[0].int is not a whole number; using 0",
                    [](const SkeletonData& d) {
                        // The event is kept with its float value although its int was unusable.
                        ASSERT_EQ(d.Animations[0].Events.size(), 1u);
                        EXPECT_EQ(d.Animations[0].Events[0].FloatValue, 2.0f);
                    }}),
    [](const testing::TestParamInfo<BadDataCase>& info) {
        // GoogleTest accepts only letters, digits and underscores here, so "unknown parent"
        // becomes "unknown_parent". Names must also be unique: two cases differing only in
        // punctuation would clash. The cast is needed because isalnum is undefined for negative
        // char values.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(SkeletonLoad, UnreadableInputGivesAnEmptySkeletonThatStillWorks) {
    testsupport::TempDir dir;
    // Among these are a text that breaks off and valid JSON whose top level is a list instead of
    // an object; all must be refused in the same way.
    for (const char* text : {"{\"bones\": [", "[1, 2]", ""}) {
        LogCapture log;
        auto data = SkeletonData::Parse(text, "broken.json");
        EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json: not a skeleton")) << text;
        EXPECT_TRUE(data->Bones.empty());
        // Even an empty skeleton has the default skin, which is why SetSkin("default") succeeds
        // further down.
        EXPECT_EQ(data->Skins.size(), 1u);
    }
    LogCapture log;
    // A file that cannot be read still yields an object, so callers can build a skeleton and a
    // state on it as done below.
    auto missing = SkeletonData::Load(dir / "nowhere.json");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "nowhere.json: cannot be read"));

    Skeleton skeleton(missing);
    AnimationState state(missing);
    // The full frame sequence runs on data without bones or animations: the request is logged, and
    // updating, applying and drawing simply produce nothing.
    auto entry = state.SetAnimation(0, "idle", true);
    EXPECT_TRUE(log.ContainsText("no animation \"idle\""));
    state.Update(0.5f);
    state.Apply(skeleton);
    skeleton.UpdateWorldTransforms();
    EXPECT_TRUE(skeleton.DrawList().empty());
    EXPECT_TRUE(skeleton.SetSkin("default"));
}

// The demo skeletons shipped with the game must load cleanly and point at sprites that exist.
class ShippedSkeletons : public testing::TestWithParam<const char*> {};

TEST_P(ShippedSkeletons, LoadCleanlyAndPlayWithoutWarnings) {
    LogCapture log;
    auto path = testsupport::SourceDir() / "assets/Skeletons" / (std::string(GetParam()) + ".json");
    auto data = SkeletonData::Load(path);
    // The streamed part runs only when the check fails, so Records()[0] is not touched while the
    // list is empty.
    EXPECT_TRUE(log.Records().empty()) << log.Records()[0].message;
    ASSERT_FALSE(data->Bones.empty());
    for (const auto& a : data->Attachments)
        EXPECT_TRUE(
            std::filesystem::exists(testsupport::SourceDir() / "assets" / (a.Sprite + ".svg")))
            << a.Sprite;
    // FindSkin gives an index, with 0 being the default skin; a negative value counts as not
    // found.
    for (const char* skin : {"skin-1", "skin-2"})
        EXPECT_GE(data->FindSkin(skin), 0) << skin;

    Skeleton skeleton(data);
    AnimationState state(data);
    for (const Animation& animation : data->Animations) {
        state.SetAnimation(0, animation.Name, false);
        // Because t = 0 gets a step too, even an animation of length 0 is updated once, and the
        // others are played through to their end.
        for (float t = 0; t <= animation.Duration; t += 1.0f / 60) {
            state.Update(1.0f / 60);
            state.Apply(skeleton);
        }
        // Done once per animation, so the draw list is checked for the last pose and not for every
        // frame.
        skeleton.UpdateWorldTransforms();
        EXPECT_FALSE(skeleton.DrawList().empty());
    }
    // The log was empty after loading, so a record here comes from playing, such as an animation
    // name that is not found.
    EXPECT_TRUE(log.Records().empty());
}

INSTANTIATE_TEST_SUITE_P(Assets, ShippedSkeletons, testing::Values("test_head", "test_body"));

// Pins names inside an asset: renaming an animation or the hat slot in the JSON shows up here.
TEST(ShippedSkeletons, HeadHasTheAnimationsTheRagdollPlays) {
    auto data = SkeletonData::Load(testsupport::SourceDir() / "assets/Skeletons/test_head.json");
    for (const char* name : {"idle", "detect", "lose"})
        EXPECT_NE(data->FindAnimation(name), nullptr) << name;
    EXPECT_FALSE(data->FindAnimation("detect")->Events.empty());
    int hat = data->FindSlot("hat");
    // ASSERT, because the index is used in the lookup that follows.
    ASSERT_GE(hat, 0);
    EXPECT_NE(data->FindAttachment(SkeletonData::kDefaultSkin, hat, "hat/1"), nullptr);
}
