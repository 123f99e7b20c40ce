/*
 * Draws a thousand pairs of Range and Sign from one fixed seed, so the counts it checks are the
 * same on every run.
 */
#include "game/autoplay/AutoplayRandom.h"

#include <gtest/gtest.h>

namespace Autoplay {
namespace {

TEST(AutoplayRandomTest, DrawsStayInTheirRanges) {
    AutoplayRandom random(5);
    int plus = 0;
    for (int i = 0; i < 1000; ++i) {
        const float v = random.Range(2.0f, 3.0f);
        EXPECT_GE(v, 2.0f);
        EXPECT_LE(v, 3.0f);
        if (random.Sign() > 0) ++plus;
    }
    EXPECT_GT(plus, 400);
    EXPECT_LT(plus, 600);
}

}  // namespace
}  // namespace Autoplay
