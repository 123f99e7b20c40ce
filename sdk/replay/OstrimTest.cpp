/*
 * Runs the facade against the real shared session and study slot. The tests cover both outcomes of
 * Configure: refused on the build's own platform kind, accepted once the override is Ios. Since
 * that state is shared by the whole process, the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/replay/Ostrim.h"
#include "sdk/replay/core/OstrimSession.h"
#include "sdk/replay/core/OstrimStudies.h"

namespace {

using OstrimCore::OstrimOptions;
using OstrimCore::OstrimPlatformKind;
using OstrimCore::OstrimSession;
using OstrimCore::OstrimStudies;

constexpr const char* kKey =
    "ostlive_0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef.k";

class OstrimFacadeTest : public ::testing::Test {
protected:
    OstrimFacadeTest() { Ostrim::Internal::Reset(); }
    ~OstrimFacadeTest() override { Ostrim::Internal::Reset(); }
    // Bound before the constructor body calls Reset, and read after another Reset in the last
    // test, so ResetShared must keep the same session object alive.
    OstrimSession& session = OstrimSession::Shared();
};

TEST_F(OstrimFacadeTest, OnThisPlatformNothingIsConfiguredOrBuffered) {
    EXPECT_EQ(Ostrim::CurrentPlatform(), OstrimPlatformKind::Android);
    OstrimOptions options;
    options.SessionReplayEnabled = true;
    EXPECT_FALSE(Ostrim::Configure(kKey, options));
    Ostrim::SetUserId("user-1");
    const Ostrim::Properties props = {{"k", 1}};
    Ostrim::Log("game_launch", &props);
    Ostrim::Disable();

    EXPECT_FALSE(session.IsConfigured());
    EXPECT_FALSE(session.IsEnabled());
    EXPECT_EQ(session.Buffer(), nullptr);
    EXPECT_EQ(session.ApiKey(), "");
    EXPECT_EQ(session.UserId(), std::nullopt);
    // The study slot remembers the user id and the disabled flag, and nothing else.
    EXPECT_EQ(OstrimStudies::RememberedUserId(), "user-1");
    EXPECT_TRUE(OstrimStudies::IsDisabled());
    EXPECT_FALSE(OstrimStudies::IsConfigured());
}

TEST_F(OstrimFacadeTest, ConfigureIgnoresABlankKeyAndHandsOnTrimmedKeyAndClampedOptions) {
    Ostrim::Internal::SetPlatform(OstrimPlatformKind::Ios);
    OstrimOptions o;
    o.Fps = 99;
    // Blank keys are tried while the session is still unconfigured, because Configure reports the
    // session's state and an earlier accepted key could hide a refusal.
    EXPECT_FALSE(Ostrim::Configure("   ", o));
    EXPECT_FALSE(Ostrim::Configure("", o));
    EXPECT_FALSE(session.IsConfigured());
    EXPECT_TRUE(Ostrim::Configure("  key-1 ", o));
    EXPECT_EQ(session.ApiKey(), "key-1");
    // The 99 set above is clamped to the upper limit of 30.
    EXPECT_EQ(session.Options().Fps, 30);
}

TEST_F(OstrimFacadeTest, WhereTheSessionAcceptsItEventsAreBufferedUntilDisable) {
    Ostrim::Internal::SetPlatform(OstrimPlatformKind::Ios);
    // Set before Configure, so the session doesn't keep it; the first event below therefore has an
    // empty user id.
    Ostrim::SetUserId("too-early");
    ASSERT_TRUE(Ostrim::Configure(kKey, {}));
    Ostrim::Log("game_launch");
    Ostrim::SetUserId("user-2");
    const Ostrim::Properties props = {{"slot", 2}, {"premium", false}};
    Ostrim::Log("character_customization_opened", &props);
    Ostrim::Disable();
    Ostrim::Log("after_disable");
    // Configuring again is accepted but does not turn a disabled session back on.
    EXPECT_TRUE(Ostrim::Configure(kKey, {}));
    EXPECT_FALSE(session.IsEnabled());

    const auto events = session.Buffer()->Events();
    // Three events were logged, but the one after Disable is dropped. The two earlier ones stay
    // readable in the buffer.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "game_launch");
    EXPECT_EQ(events[0].UserId, "");
    EXPECT_EQ(events[1].UserId, "user-2");
    // Property values are buffered as text: the number 2 becomes "2" and false becomes "false".
    const std::map<std::string, std::string> want = {{"slot", "2"}, {"premium", "false"}};
    EXPECT_EQ(*events[1].Properties, want);
    EXPECT_FALSE(session.IsEnabled());
}

TEST_F(OstrimFacadeTest, ResetGivesANewProcess) {
    Ostrim::Internal::SetPlatform(OstrimPlatformKind::Ios);
    ASSERT_TRUE(Ostrim::Configure(kKey, {}));
    // Disabling first gives Reset a flag to clear, which the last check looks for.
    Ostrim::Disable();
    Ostrim::Internal::Reset();
    EXPECT_EQ(Ostrim::CurrentPlatform(), OstrimPlatformKind::Android);
    EXPECT_FALSE(session.IsConfigured());
    EXPECT_FALSE(OstrimStudies::IsDisabled());
}

}  // namespace
