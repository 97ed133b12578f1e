#include "engine/app/FramePacing.h"

#include <gtest/gtest.h>

namespace {

struct PacingCase {
    int unchangedFrames;
    int refreshRate;
    double period;
};

class FramePacing : public ::testing::TestWithParam<PacingCase> {};

// A window steps at the screen's rate until half a second of frames has come out unchanged,
// then at 20 Hz; a screen that reports no rate counts as 60 Hz.
TEST_P(FramePacing, StepsSlowlyOnceHalfASecondHasNotChanged) {
    const PacingCase& c = GetParam();
    EXPECT_DOUBLE_EQ(engine::FramePeriod(c.unchangedFrames, c.refreshRate), c.period)
        << c.unchangedFrames << " unchanged at " << c.refreshRate << " Hz";
}

INSTANTIATE_TEST_SUITE_P(
    Rates, FramePacing,
    ::testing::Values(PacingCase{0, 60, 1.0 / 60}, PacingCase{29, 60, 1.0 / 60},
                      PacingCase{30, 60, 1.0 / 20}, PacingCase{500, 60, 1.0 / 20},
                      PacingCase{59, 120, 1.0 / 120}, PacingCase{60, 120, 1.0 / 20},
                      PacingCase{29, 0, 1.0 / 60}, PacingCase{30, -1, 1.0 / 20}));

}  // namespace
