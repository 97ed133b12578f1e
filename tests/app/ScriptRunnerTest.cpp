/*
 * Runs small JSON-lines scripts through ScriptRunner against a fake host and compares the recorded
 * events, then checks how command-line options are parsed. The host stamps pointer and key events
 * with the frame number, and the runner is fed frame / 60.0 as its clock, so expected frames
 * translate directly into script seconds. Refused scripts and failed runs are checked through the
 * captured log as well as the result.
 */
#include "engine/app/ScriptRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <map>

#include "engine/app/AppOptions.h"
#include "engine/log/Log.h"
#include "tests/support/TestSupport.h"

using namespace engine;

namespace {

// Records what the script did, frame by frame.
struct FakeHost : ScriptHost {
    std::vector<std::string> events;
    std::map<std::string, bool> conditions;
    std::optional<std::vector<std::string>> solution;
    int frame = 0;

    void Note(const std::string& what, Vec2 p) {
        // Coordinates are cut to whole numbers, which keeps the expected strings free of decimals.
        events.push_back(std::to_string(frame) + " " + what + " " + std::to_string(int(p.x)) + "," +
                         std::to_string(int(p.y)));
    }
    void PointerDown(Vec2 p) override { Note("down", p); }
    void PointerMove(Vec2 p) override { Note("move", p); }
    void PointerUp(Vec2 p) override { Note("up", p); }
    void KeyDown(Key key) override {
        events.push_back(std::to_string(frame) + (key == Key::Back ? " back" : " key"));
    }
    // A fixed camera: 100 pixels per world unit, world origin at (270, 480), y pointing up in the
    // world and down on the screen.
    Vec2 WorldToScreen(Vec2 w) override { return {w.x * 100 + 270, 480 - w.y * 100}; }
    std::optional<bool> Condition(std::string_view c) override {
        auto it = conditions.find(std::string(c));
        // No value means the condition is unknown, which the runner must tell apart from one that
        // is known and false.
        if (it == conditions.end()) return std::nullopt;
        return it->second;
    }
    std::optional<Vec2> ScreenPositionOf(std::string_view path) override {
        if (path == "Win/btnNextLevel") return Vec2{100, 200};
        return std::nullopt;
    }
    std::optional<std::vector<std::string>> SolutionSteps() override { return solution; }
    // Screenshots and dumps are recorded without a frame number, so the tests fix their order but
    // not their frame.
    void Screenshot(const std::string& f) override { events.push_back("shot " + f); }
    void Dump(const std::string& f) override { events.push_back("dump " + f); }
};

// Runs the script at 60 frames per second until it ends or `maxFrames` pass.
void RunScript(ScriptRunner& runner, FakeHost& host, int maxFrames = 600) {
    // The frame counter lives in the host so that events carry the frame being run. The limit of
    // 600 frames, ten seconds of script time, keeps a script that never ends from hanging the
    // test.
    for (host.frame = 0; host.frame < maxFrames && !runner.IsFinished(); ++host.frame)
        runner.Update(host.frame / 60.0, host);
}

}  // namespace

TEST(ScriptRunner, PointerStepsTakeAFrameEachAndWorldPointsAreConverted) {
    auto r = ScriptRunner::FromText(
        "{\"down\": [10, 20]}\n{\"move\": [1, 1], \"world\": true}\n{\"up\": [30, 40]}\n"
        "{\"screenshot\": \"a.png\"}\n{\"dump\": \"s.json\"}\n",
        "t");
    ASSERT_TRUE(r);
    FakeHost host;
    RunScript(*r, host);
    // World point (1, 1) lands at 1 * 100 + 270 = 370 and 480 - 1 * 100 = 380; the other points
    // are already in screen pixels and stay unchanged.
    EXPECT_EQ(host.events, (std::vector<std::string>{"0 down 10,20", "1 move 370,380", "2 up 30,40",
                                                     "shot a.png", "dump s.json"}));
    EXPECT_EQ(r->ExitCode(), 0);
}

TEST(ScriptRunner, SwipePressesMovesAndReleasesAfterTheHold) {
    auto r = ScriptRunner::FromText("{\"swipe\": [[0, 0], [100, 0]], \"hold\": 0.5}", "t");
    ASSERT_TRUE(r);
    FakeHost host;
    RunScript(*r, host);
    // Stops the test here if too little was recorded, because front() and back() on an empty
    // vector are undefined.
    ASSERT_GE(host.events.size(), 3u);
    EXPECT_EQ(host.events.front(), "0 down 0,0");
    // The hold of 0.5 s is 30 frames at 60 per second, counted from the press at frame 0, so the
    // four moves fall within it.
    EXPECT_EQ(host.events.back(), "30 up 100,0");
    EXPECT_EQ(std::count_if(host.events.begin(), host.events.end(),
                            [](const std::string& e) { return e.find("move") != e.npos; }),
              4);
}

TEST(ScriptRunner, WaitAndUntilHoldTheNextStep) {
    auto r = ScriptRunner::FromText(
        "{\"wait\": 0.5}\n{\"down\": [1, 1]}\n{\"until\": \"level won\"}\n{\"up\": [1, 1]}", "t");
    ASSERT_TRUE(r);
    FakeHost host;
    host.conditions["level won"] = false;
    // Written out instead of using RunScript because the condition has to change midway. It also
    // goes on after the script ends, so the exact event list shows that further updates add
    // nothing.
    for (host.frame = 0; host.frame < 100; ++host.frame) {
        if (host.frame == 80) host.conditions["level won"] = true;
        r->Update(host.frame / 60.0, host);
    }
    // The wait of 0.5 s lets the press through at frame 30, and the release comes in the same
    // frame the condition turns true, frame 80.
    EXPECT_EQ(host.events, (std::vector<std::string>{"30 down 1,1", "80 up 1,1"}));
}

TEST(ScriptRunner, TapPressesAndReleasesAtTheObjectCentre) {
    auto r = ScriptRunner::FromText("{\"tap\": \"Win/btnNextLevel\"}", "t");
    FakeHost host;
    RunScript(*r, host);
    // The release follows six frames, or 0.1 s, after the press, both at the position the host
    // gives for the path.
    EXPECT_EQ(host.events, (std::vector<std::string>{"0 down 100,200", "6 up 100,200"}));
}

TEST(ScriptRunner, SolveInsertsTheLevelSolutionAfterItself) {
    auto r = ScriptRunner::FromText("{\"solve\": true}\n{\"dump\": \"end.json\"}", "t");
    FakeHost host;
    // Set after parsing, so the runner has to ask the host for the solution when the solve step
    // runs. The inserted wait of 0.1 s puts the press at frame 6, and the dump that stood after
    // the solve step still comes last.
    host.solution = std::vector<std::string>{"{\"wait\": 0.1}", "{\"down\": [5, 5]}"};
    RunScript(*r, host);
    EXPECT_EQ(host.events, (std::vector<std::string>{"6 down 5,5", "dump end.json"}));
}

TEST(ScriptRunner, KeyStepsTakeAFrameLikePointerSteps) {
    auto r =
        ScriptRunner::FromText("{\"key\": \"back\"}\n{\"key\": \"back\"}\n{\"up\": [1, 1]}", "t");
    ASSERT_TRUE(r);
    FakeHost host;
    RunScript(*r, host);
    // Two key steps in a row land on frames 0 and 1, so neither is merged with the step after it.
    EXPECT_EQ(host.events, (std::vector<std::string>{"0 back", "1 back", "2 up 1,1"}));
}

struct FailCase {
    const char* name;
    const char* script;
    const char* message;
};

TEST(ScriptRunner, FailuresEndTheRunWithExitCodeThree) {
    const FailCase cases[] = {
        {"timeout", "{\"until\": \"screen Win\", \"timeout\": 1}", "timed out"},
        {"unknown condition", "{\"until\": \"weather sunny\"}", "unknown condition"},
        {"missing tap target", "{\"tap\": \"Nope/btn\"}", "nothing to tap"},
        {"no solution", "{\"solve\": true}", "no level"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so a message logged by an earlier case can't satisfy this
        // one.
        LogCapture log;
        auto r = ScriptRunner::FromText(c.script, "s.jsonl");
        ASSERT_TRUE(r) << c.name;
        FakeHost host;
        // Makes "screen Win" known but false, so the first case ends by its one-second timeout,
        // far inside the 600 frames. The solution stays unset, which is what the last case relies
        // on.
        host.conditions["screen Win"] = false;
        RunScript(*r, host);
        EXPECT_TRUE(r->HasFailed()) << c.name;
        EXPECT_EQ(r->ExitCode(), 3) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "s.jsonl:1")) << c.name;
        EXPECT_TRUE(log.ContainsText(c.message)) << c.name;
    }
}

TEST(ScriptRunner, MalformedLinesAreRefusedWithTheirLineNumber) {
    LogCapture log;
    EXPECT_FALSE(ScriptRunner::FromText("{\"wait\": 1}\n{oops\n", "bad.jsonl"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.jsonl:2"));
    // These lines are well-formed JSON with wrong content: numbers where points belong, an unknown
    // step and an unknown key.
    EXPECT_FALSE(ScriptRunner::FromText("{\"swipe\": [1, 2]}", "bad.jsonl"));
    EXPECT_FALSE(ScriptRunner::FromText("{\"jump\": true}", "bad.jsonl"));
    EXPECT_FALSE(ScriptRunner::FromText("{\"key\": \"home\"}", "bad.jsonl"));
    EXPECT_TRUE(log.ContainsText("unknown key \"home\""));
}

// Values of the wrong type or past any run are refused like any other bad line, not thrown or
// obeyed; the same reader takes the levels' stored solutions.
TEST(ScriptRunner, HostileValuesAreRefusedWithTheirLine) {
    // 1e308 and 1e300 are finite doubles, so a test for infinity alone would let them through;
    // 1e39 fits a double but is above the largest float, about 3.4e38. The last line is valid JSON
    // but not an object.
    for (const char* line : {
             "{\"world\": \"yes\", \"down\": [1, 2]}",
             "{\"wait\": 1e308}",
             "{\"wait\": -1}",
             "{\"until\": \"level won\", \"timeout\": 1e300}",
             "{\"down\": [1e39, 2]}",
             "{\"swipe\": [[0, 0], [1, 1]], \"hold\": \"long\"}",
             "[1, 2]",
         }) {
        LogCapture log;
        EXPECT_FALSE(ScriptRunner::FromText(std::string(line) + "\n", "bad.jsonl")) << line;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "bad.jsonl:1")) << line;
    }
}

TEST(ScriptRunner, AFolderIsNoScript) {
    testsupport::TempDir dir;
    LogCapture log;
    // The folder exists, so the refusal has to come from what the path is and not from a failed
    // lookup.
    EXPECT_FALSE(ScriptRunner::FromFile(dir.Path().string()));
    EXPECT_TRUE(log.ContainsText("is not a file"));
}

TEST(AppOptions, ParsesEveryFlag) {
    // An --at belongs to the --screenshot before it, so repeating the pair gives two shots, at 1
    // and 2 seconds.
    auto r = ParseAppOptions(
        {"--headless", "--size",       "1080x2340", "--data-dir",   "/tmp/d", "--seconds",
         "2.5",        "--script",     "s.jsonl",   "--screenshot", "a.png",  "--at",
         "1",          "--screenshot", "b.png",     "--at",         "2",      "--dump-state",
         "out.json",   "--seed",       "7",         "--level",      "12",     "--renderer",
         "software"});
    ASSERT_TRUE(r.ok) << r.error;
    const AppOptions& o = r.options;
    EXPECT_TRUE(o.isHeadless);
    EXPECT_EQ(o.width, 1080);
    EXPECT_EQ(o.height, 2340);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    // Checked with ASSERT because the lines below index the second element.
    ASSERT_EQ(o.screenshots.size(), 2u);
    EXPECT_EQ(o.screenshots[1].file, "b.png");
    EXPECT_DOUBLE_EQ(o.screenshots[1].atSeconds, 2.0);
    EXPECT_EQ(o.seed, 7u);
    EXPECT_EQ(*o.level, 12);
    EXPECT_EQ(o.renderer, RenderBackend::Software);
}

TEST(AppOptions, RefusesBadValues) {
    // Besides plain nonsense, the list holds values that simple checks miss: "nan" compares false
    // with any bound, and 1e308 is finite. It also has an --at with no screenshot before it, flags
    // with their value missing, and dates that don't exist, lack zero padding or fall before 1970.
    for (auto args : std::vector<std::vector<std::string>>{{"--size", "big"},
                                                           {"--size", "10x10"},
                                                           {"--frames", "-3"},
                                                           {"--level", "0"},
                                                           {"--at", "1"},
                                                           {"--seconds"},
                                                           {"--seconds", "nan"},
                                                           {"--seconds", "inf"},
                                                           {"--seconds", "1e308"},
                                                           {"--seconds", "-1"},
                                                           {"--screenshot", "a.png", "--at", "nan"},
                                                           {"--renderer", "vulkan"},
                                                           {"--renderer"},
                                                           {"--now", "2024-02-30T10:00:00"},
                                                           {"--now", "2024-05-07T24:00:00"},
                                                           {"--now", "2024-05-07 10:00:00"},
                                                           {"--now", "2024-5-7T10:00:00"},
                                                           {"--now", "1969-12-31"},
                                                           {"--now"},
                                                           {"--bogus"}}) {
        EXPECT_FALSE(ParseAppOptions(args).ok) << args[0];
    }
}

TEST(AppOptions, NowIsReadAsLocalTime) {
    // Copied into a string because the setenv call below may invalidate the pointer getenv
    // returned.
    std::string oldZone = std::getenv("TZ") ? std::getenv("TZ") : "";
    setenv("TZ", "XYZ-05:30", 1);  // UTC+05:30
    tzset();
    auto at = [](const std::string& text) {
        auto r = ParseAppOptions({"--now", text});
        // EXPECT is used since ASSERT can't return from a lambda that yields a value; on failure 0
        // is returned instead of reading an unset startNow.
        EXPECT_TRUE(r.ok) << text << ": " << r.error;
        return r.ok ? std::chrono::system_clock::to_time_t(*r.options.startNow) : 0;
    };
    EXPECT_EQ(at("2024-05-07T05:30:00"), 1715040000);  // 2024-05-07T00:00:00Z
    // A date alone means local midnight, which is 5 h 30 min before midnight UTC in this zone.
    EXPECT_EQ(at("2024-05-07"), 1715040000 - 5 * 3600 - 1800);
    // The last second of a leap day: 18:29:59 UTC on 2024-02-29.
    EXPECT_EQ(at("2024-02-29T23:59:59"), 1709231399);
    EXPECT_FALSE(ParseAppOptions({}).options.startNow);
    // TZ is shared by the whole process, so it is put back for the tests that run later, and tzset
    // makes the C library take up the change.
    if (oldZone.empty())
        unsetenv("TZ");
    else
        setenv("TZ", oldZone.c_str(), 1);
    tzset();
}
