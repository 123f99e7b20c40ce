/*
 * Checks ParseOptions from both sides: one full command line whose values must all arrive, and a
 * table of bad ones that must each set error.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

namespace {

TEST(AppOptions, ReadsEveryFlag) {
    auto o =
        App::ParseOptions({"--headless", "--autoplay", "--fast", "--frames", "300", "--seconds",
                           "2.5", "--seed", "42", "--data-dir", "/tmp/d", "--content", "c",
                           "--open-debugger", "--reachability", "lan", "--log-screen-texts",
                           "--draw-every", "4"});
    EXPECT_TRUE(o.error.empty()) << o.error;
    EXPECT_TRUE(o.headless);
    EXPECT_TRUE(o.autoplay);
    EXPECT_TRUE(o.fast);
    // Comparing the optional itself also fails when the flag was never stored.
    EXPECT_EQ(o.frames, 300);
    EXPECT_DOUBLE_EQ(*o.seconds, 2.5);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.contentDir, "c");
    EXPECT_TRUE(o.openDebugger);
    EXPECT_TRUE(o.logScreenTexts);
    EXPECT_EQ(o.reachability, 2);
    EXPECT_EQ(o.drawEvery, 4);
    // "none" maps to 0, which must still come back as a set optional.
    EXPECT_EQ(App::ParseOptions({"--reachability", "none"}).reachability, 0);
}

TEST(AppOptions, RejectsBadInput) {
    // Covers a missing value, negatives, text, an unknown flag or word, and a number below the
    // range. "1e3" fails because whole-number parsing stops at the e.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"},         {"--frames", "-3"},         {"--frames", "ten"},
        {"--seconds", "x"},   {"--seed", "-1"},           {"--seed", "1e3"},
        {"--bogus"},          {"--reachability", "wifi"}, {"--draw-every", "0"},
        {"--draw-every", "x"}};
    for (const auto& args : cases) EXPECT_FALSE(App::ParseOptions(args).error.empty()) << args[0];
}

}  // namespace
