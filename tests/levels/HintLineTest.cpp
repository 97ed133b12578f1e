/*
 * Checks the data that level tools pass around: lists of points along a path, a level's JSON text,
 * and the job and result records that travel as JSON. Points made by HintPath are of the same kind
 * that LevelFile writes into a hint or tutorial line. LevelFile edits are checked by parsing its
 * output text again, so the tests see what would be stored. Failures come back as a false or empty
 * return with the reason in a shared error string, and several tests pin its exact wording.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tools/levels/HintPath.h"
#include "tools/levels/LevelFile.h"
#include "tools/levels/RunJob.h"
#include "tools/levels/RunResult.h"

namespace {

using engine::Vec2;

TEST(HintPathResample, EvenlySpacedAlongTheWayWithBothEnds) {
    // An L: 3 units right, then 1 up; frames are uneven, as a fall speeds up.
    const std::vector<Vec2> path{{0, 0}, {0.1f, 0}, {2.5f, 0}, {3, 0}, {3, 0.2f}, {3, 1}};
    // The path is 3 + 1 = 4 units long, so steps of 0.5 give 8 gaps and 9 points. The uneven
    // spacing of the input must not show in the output.
    const std::vector<Vec2> points = HintPath::Resample(path, 0.5f, 40);
    ASSERT_EQ(points.size(), 9u);
    EXPECT_EQ(points.front(), path.front());
    EXPECT_EQ(points.back(), path.back());
    for (size_t i = 1; i < points.size(); ++i) {
        // Each step is half a unit along the path; across the corner the straight line is
        // shorter.
        const float step = (points[i] - points[i - 1]).Length();
        EXPECT_LE(step, 0.5f + 1e-4f);
        // A half-unit step split evenly around a right angle, 0.25 each way, has a straight length
        // of about 0.354. That is the shortest it can get, so 0.35 sits just under it.
        EXPECT_GT(step, 0.35f);
    }
}

TEST(HintPathResample, SpacesWiderRatherThanPassTheLimit) {
    const std::vector<Vec2> path{{0, 0}, {10, 0}};
    // A spacing of 0.1 over 10 units would need 101 points. The limit of 5 leaves 4 gaps, so the
    // spacing grows to 2.5 and the far end is still reached.
    const std::vector<Vec2> points = HintPath::Resample(path, 0.1f, 5);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_NEAR(points[1].x, 2.5f, 1e-4f);
    EXPECT_EQ(points.back(), (Vec2{10, 0}));
}

TEST(HintPathResample, AStillOrEmptyPathGivesItsOnePointOrNone) {
    // A path with no length collapses to a single point instead of repeating it up to the limit.
    EXPECT_EQ(HintPath::Resample({{1, 2}, {1, 2}, {1, 2}}, 0.3f, 40), (std::vector<Vec2>{{1, 2}}));
    EXPECT_TRUE(HintPath::Resample({}, 0.3f, 40).empty());
}

TEST(HintPathSegment, BothEndsAndEvenSteps) {
    // The count includes both ends: 5 points make 4 steps of (0.5, 1), which puts index 2 exactly
    // at the midpoint.
    const std::vector<Vec2> points = HintPath::Segment({0, 0}, {2, 4}, 5);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[2], (Vec2{1, 2}));
    EXPECT_EQ(points.back(), (Vec2{2, 4}));
}

// The smallest level that serves both editing tests. The Hint shares its object with a
// LineRenderer that already has a field to preserve, the Tutorial sits away from the origin, and
// the Path's LineRenderer has no fields at all. The solution stands beside the root, so an edit
// inside the root must leave it alone.
const char* kLevel = R"({
 "root": {
  "name": "Level_9",
  "components": [{"type": "Level", "fields": {"stickman": "#man"}}],
  "children": [
   {"name": "Hint", "components": [{"type": "LineRenderer", "fields": {"positions": [[0, 0, 0]], "startWidth": 0.1}}, {"type": "Hint"}]},
   {"name": "Tutorial", "position": [1, 1], "components": [{"type": "Tutorial", "fields": {"lineRenderer": "#path", "startPoint": "#start"}}],
    "children": [{"name": "Start", "id": "start"}, {"name": "Path", "id": "path", "components": [{"type": "LineRenderer"}]}]}
  ]
 },
 "solution": [{"wait": 0.5}]
})";

TEST(LevelFile, WritesTheHintLineAndKeepsEverythingElse) {
    std::string error;
    std::optional<LevelFile> level = LevelFile::FromText(kLevel, error);
    ASSERT_TRUE(level) << error;
    // The first x is 0.1234 and is written as 0.123, so coordinates are rounded to three decimals.
    // Each 2D point gains a third value of 0.
    ASSERT_TRUE(level->SetHintLine({{0.1234f, 1}, {2, 3.5f}}, error)) << error;
    const std::string text = level->Text();
    // Lists of numbers stay on one line; keys keep their authored order.
    EXPECT_NE(text.find("[0.123, 1.0, 0]"), std::string::npos) << text;
    EXPECT_LT(text.find("\"root\""), text.find("\"solution\""));
    const nlohmann::json doc = nlohmann::json::parse(text);
    const nlohmann::json& line = doc["root"]["children"][0]["components"][0]["fields"];
    EXPECT_EQ(line["positions"].size(), 2u);
    // Only the positions may be replaced; the width next to them has to survive the edit.
    EXPECT_DOUBLE_EQ(line["startWidth"].get<double>(), 0.1);
    EXPECT_EQ(doc["solution"][0]["wait"].get<double>(), 0.5);
}

TEST(LevelFile, PutsTheTutorialHandOnTheSwipe) {
    std::string error;
    std::optional<LevelFile> level = LevelFile::FromText(kLevel, error);
    ASSERT_TRUE(level && level->HasTutorial());
    ASSERT_TRUE(level->SetTutorialPath({{3, 2}, {4, 4}}, error)) << error;
    const nlohmann::json doc = nlohmann::json::parse(level->Text());
    const nlohmann::json& tutorial = doc["root"]["children"][1];
    // The start marker is a child of the tutorial at (1, 1): its own position is relative.
    EXPECT_EQ(tutorial["children"][0]["position"], nlohmann::json::parse("[2.0, 1.0]"));
    // This LineRenderer started without fields, so setting the path has to create them as well as
    // the list of positions.
    EXPECT_EQ(tutorial["children"][1]["components"][0]["fields"]["positions"].size(), 2u);
}

TEST(LevelFile, SaysWhatIsMissing) {
    std::string error;
    // Valid JSON is not enough: the text must be an object that holds a root.
    EXPECT_FALSE(LevelFile::FromText("[1, 2]", error));
    EXPECT_EQ(error, "not a prefab with a \"root\" object");

    std::optional<LevelFile> bare =
        LevelFile::FromText(R"({"root": {"name": "L", "children": []}})", error);
    // A level without a Hint still loads. The lack is reported only when a hint line is to be
    // written.
    ASSERT_TRUE(bare);
    EXPECT_FALSE(bare->SetHintLine({{0, 0}}, error));
    EXPECT_EQ(error, "the level has no object with a Hint");
    EXPECT_FALSE(bare->HasTutorial());

    // Here the Hint comes before its LineRenderer, so the lookup cannot depend on component order.
    // An explicit false is refused, while kLevel, which leaves the field out, is accepted.
    std::optional<LevelFile> local = LevelFile::FromText(
        R"({"root": {"components": [{"type": "Hint"}, {"type": "LineRenderer", "fields": {"useWorldSpace": false}}]}})",
        error);
    ASSERT_TRUE(local);
    EXPECT_FALSE(local->SetHintLine({{0, 0}}, error));
    EXPECT_EQ(error, "the Hint's LineRenderer must keep useWorldSpace on");
}

TEST(RunFiles, AJobAndItsResultSurviveTheTripToAChildProcess) {
    RunJob job;
    job.level = *LevelRef::Parse("challenge:2");
    job.width = 1080;
    job.height = 2340;
    // A step is carried as one line of JSON text, so its quotes must survive being nested inside
    // the job's own JSON.
    job.steps = {R"({"wait":0.5})"};
    job.endTimeout = 20.0;
    job.isRecordingPath = true;
    job.screenshots = {{1.5, "/tmp/shot.png"}};
    std::string error;
    std::optional<RunJob> back = RunJob::FromJson(job.ToJson(), error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->level, job.level);
    EXPECT_EQ(back->height, 2340);
    EXPECT_EQ(back->steps, job.steps);
    EXPECT_TRUE(back->isRecordingPath);
    ASSERT_EQ(back->screenshots.size(), 1u);
    EXPECT_EQ(back->screenshots[0].file, "/tmp/shot.png");

    RunResult result;
    result.outcome = RunOutcome::Lost;
    result.endTime = 2.345;
    result.itemsCollected = 1;
    result.itemCount = 2;
    result.bodyPath = {{1, 2}, {3, 4}};
    const RunResult read = RunResult::FromJson(result.ToJson());
    EXPECT_EQ(read.outcome, RunOutcome::Lost);
    EXPECT_EQ(read.bodyPath, result.bodyPath);
    // Describing the copy that was read back also proves that the time and both item counts made
    // the trip. The time is shown with two decimals.
    EXPECT_EQ(read.Describe(), "lost at 2.35 s with 1 of 2 items");
}

TEST(RunFiles, AMissingOrBrokenResultIsAFailedRun) {
    // Empty text must give a usable result marked Failed, not an exception, so a caller can treat
    // it like any other finished run.
    EXPECT_EQ(RunResult::FromJson("").outcome, RunOutcome::Failed);
    std::string error;
    EXPECT_FALSE(RunJob::FromJson(R"({"level": "nothing"})", error));
    EXPECT_EQ(error, "the job names no level");
}

}  // namespace
