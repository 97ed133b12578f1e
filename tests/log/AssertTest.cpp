/*
 * Checks SF_ASSERT in both kinds of build: with NDEBUG the condition is not evaluated, otherwise a
 * true one is evaluated once and a false one logs its place, condition and message and ends the
 * process.
 */
#include "engine/log/Assert.h"

#include <gtest/gtest.h>

namespace {

#ifdef NDEBUG

TEST(Assert, ReleaseBuildsDoNotEvaluateTheCondition) {
    int evaluations = 0;
    SF_ASSERT(++evaluations < 0, "never checked in a release build");
    EXPECT_EQ(evaluations, 0);
}

#else

TEST(Assert, HoldingConditionPassesQuietly) {
    int evaluations = 0;
    SF_ASSERT(++evaluations == 1, "evaluated once");
    EXPECT_EQ(evaluations, 1);
}

TEST(AssertDeathTest, BrokenContractLogsWhereAndWhatThenStops) {
    const int slots = 3;
    EXPECT_DEATH(
        SF_ASSERT(slots < 2, "fewer than two slots"),
        R"(\[error\] tests/log/AssertTest\.cpp:[0-9]+: slots < 2 failed: fewer than two slots)");
}

#endif

}  // namespace
