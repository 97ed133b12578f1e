/*
 * Checks that log lines reach an in-memory capture and a file, and that lines below the minimum
 * level are dropped.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

using namespace engine;

TEST(Log, CaptureSeesLinesAtOrAboveTheMinimumLevel) {
    LogCapture capture;
    logging::SetMinLevel(LogLevel::Info);
    LogDebug("hidden detail");
    LogInfo("started");
    LogError("Corrupt preference file for X");
    EXPECT_FALSE(capture.ContainsText("hidden detail"));
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "started"));
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Corrupt preference file for X"));
    // The text was logged, but at Info, so a match needs both level and text.
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "started"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}

TEST(Log, FileGetsPlainLinesWithTheirLevel) {
    testsupport::TempDir dir;
    ASSERT_TRUE(logging::OpenFile(dir / "stickfling.log"));
    LogWarning("disk nearly full");
    // Closing first makes sure the line is written out before the file is read.
    logging::CloseFile();
    EXPECT_EQ(testsupport::ReadFile(dir / "stickfling.log"), "[warning] disk nearly full\n");
}
