/*
 * Checks the order, outcome and logging of the post-consent steps. The first two tests drive the
 * runner over FakeConsentSteps, whose flags decide which step throws and whose calls land in a
 * trace shared with the fixture. The trace then proves which steps ran and in what order, and the
 * captured log proves what was reported. The last test leaves the runner out and calls
 * DefaultPrivacyConsentInitSteps directly over fake analytics providers.
 */
#include "sdk/startup/PrivacyConsentPostInitRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/analytics/hub/testing/FakeAnalyticsProvider.h"
#include "sdk/startup/DefaultPrivacyConsentInitSteps.h"
#include "sdk/startup/testing/StartupTestSupport.h"

namespace Zantry::Moxel {
namespace {

using Testing::FakeConsentSteps;
using Testing::Trace;

// The country code is a marker: the last test finds "FR" again in the module, which shows that the
// consent object reached it.
Privacy::GdprConsent AnalyticsConsent(bool granted) {
    Privacy::GdprConsent c;
    c.ExplicitConsentGivenForAnalytics = granted;
    c.CountryCode = "FR";
    return c;
}

class RunnerTest : public ::testing::Test {
protected:
    Testing::StartupProcess process;
    // Declared before steps because members are initialised in declaration order and the fake
    // takes this pointer in its constructor.
    Testing::SharedTrace trace = std::make_shared<Trace>();
    std::shared_ptr<FakeConsentSteps> steps = std::make_shared<FakeConsentSteps>(trace);
    ZantrySettings settings;
};

TEST_F(RunnerTest, TheOutcomeTable) {
    // In these rows the first and third outcome flags are true only when analytics answered true
    // without throwing, and the second only when ads ran to its end. With analyticsOk true and ads
    // throwing, the result is {true, false, true}. A throwing Almedia step changes none of them.
    struct Case {
        const char* name;
        bool analyticsOk, throwInAnalytics, throwInAds, throwInAlmedia;
        PostConsentInitOutcome outcome;
        // A step that throws is still listed, because the fake was entered; a step that was
        // skipped is not.
        Trace calls;
        // Null means that the row must leave the log empty.
        const char* logged;
    } cases[] = {
        {"all started",
         true,
         false,
         false,
         false,
         {true, true, true},
         {"Steps.InitAnalytics", "Steps.InitAds", "Steps.InitAlmedia"},
         nullptr},
        {"a provider failed",
         false,
         false,
         false,
         false,
         {false, true, false},
         {"Steps.InitAnalytics", "Steps.InitAds", "Steps.InitAlmedia"},
         nullptr},
        {"analytics threw",
         true,
         true,
         false,
         false,
         {false, false, false},
         {"Steps.InitAnalytics", "Steps.InitAlmedia"},
         "[ZantryMoxelBehaviour] Post-consent subsystem init failed (analytics or ads): analytics "
         "broke"},
        {"ads threw after analytics",
         true,
         false,
         true,
         false,
         {true, false, true},
         {"Steps.InitAnalytics", "Steps.InitAds", "Steps.InitAlmedia"},
         "[ZantryMoxelBehaviour] Post-consent subsystem init failed (analytics or ads): ads broke"},
        {"ads threw after a failed provider",
         false,
         false,
         true,
         false,
         {false, false, false},
         {"Steps.InitAnalytics", "Steps.InitAds", "Steps.InitAlmedia"},
         "ads broke"},
        {"almedia threw",
         true,
         false,
         false,
         true,
         {true, true, true},
         {"Steps.InitAnalytics", "Steps.InitAds", "Steps.InitAlmedia"},
         "[ZantryMoxelBehaviour] Post-consent Almedia init failed (ignored): almedia broke"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The trace, the log and the fake are shared by all rows, so each row clears or overwrites
        // what the one before it left.
        trace->clear();
        process.log().Clear();
        steps->analyticsOk = c.analyticsOk;
        steps->throwInAnalytics = c.throwInAnalytics;
        steps->throwInAds = c.throwInAds;
        steps->throwInAlmedia = c.throwInAlmedia;
        // No consent subscriber is given here; the rows that expect an empty log also show that
        // this is accepted silently.
        PrivacyConsentPostInitRunner runner(steps, nullptr);
        EXPECT_EQ(runner.Run(settings, AnalyticsConsent(true)), c.outcome);
        EXPECT_EQ(*trace, c.calls);
        if (c.logged) {
            const int at = process.LogIndex(c.logged);
            // This must be an ASSERT: the index is used on the next line, and a negative one would
            // read outside the log.
            ASSERT_GE(at, 0);
            EXPECT_EQ(process.log().Lines()[at].type, Engine::LogType::Exception);
        } else {
            EXPECT_TRUE(process.log().Lines().empty());
        }
    }
}

TEST_F(RunnerTest, TheConsentSubscribersComeFirstAndTheirFailureIsOnlyLogged) {
    PrivacyConsentPostInitRunner runner(steps, [this](bool consent) {
        // Recorded before the throw, so the trace shows both the order and the consent value
        // passed on.
        trace->push_back(consent ? "notified true" : "notified false");
        throw std::runtime_error("crash reporter refused");
    });
    // Consent is refused and the subscriber throws, yet the three steps run and the outcome is all
    // true: the subscriber has no part in it.
    EXPECT_EQ(runner.Run(settings, AnalyticsConsent(false)),
              (PostConsentInitOutcome{true, true, true}));
    EXPECT_EQ(*trace, (Trace{"notified false", "Steps.InitAnalytics", "Steps.InitAds",
                             "Steps.InitAlmedia"}));
    EXPECT_EQ(process.LogCount("[ZantryMoxelBehaviour] Analytics consent subscriber failed (init "
                               "continues): crash reporter refused"),
              1u);
}

// Keeps one entry for each Initialize call, so the length of the list also tells how often it was
// called.
class RecordingAlmedia final : public Almedia::IAlmediaModule {
public:
    void Initialize(const ZantrySettings&, const Privacy::GdprConsent& c) override {
        countries.push_back(c.CountryCode.value_or(""));
    }
    std::vector<std::string> countries;
};

// The real steps over the analytics hub: the engine's own analytics starts on explicit
// analytics consent even when a provider failed, and the answer says whether all started.
TEST_F(RunnerTest, TheDefaultStepsStartAnalyticsThenTheRewardsPartnerWhenRegistered) {
    Internal::Analytics::Testing::FakeProviderLineUp lineUp;
    lineUp.Register();
    // Captured by reference below, so it is declared before defaults and outlives it.
    int engineAnalytics = 0;
    auto adsWrapper = std::make_shared<Ads::Bridge::AdsWrapper>(nullptr);
    DefaultPrivacyConsentInitSteps defaults(adsWrapper, [&] { ++engineAnalytics; });
    Internal::Analytics::AnalyticsManager::Instantiate("maxads");

    // Refused consent is not a failure: the answer is true although the engine's analytics did not
    // start.
    EXPECT_TRUE(defaults.InitAnalytics(AnalyticsConsent(false)));
    EXPECT_EQ(engineAnalytics, 0);
    // Set only now because the entry is dereferenced, so the Firebase fake must already have been
    // made.
    lineUp.made[Internal::Analytics::AnalyticsProviderSlot::Firebase]->throwOn = "Initialize";
    EXPECT_FALSE(defaults.InitAnalytics(AnalyticsConsent(true)));
    EXPECT_EQ(engineAnalytics, 1);
    defaults.InitAds(settings, AnalyticsConsent(true));

    process.log().Clear();
    defaults.InitAlmedia(settings, AnalyticsConsent(true));  // no module: nothing, silently
    EXPECT_TRUE(process.log().Lines().empty());
    auto almedia = std::make_shared<RecordingAlmedia>();
    Almedia::AlmediaModuleLocator::Register(almedia);
    defaults.InitAlmedia(settings, AnalyticsConsent(true));
    // Exactly one entry: the call made before the module was registered was not replayed
    // afterwards.
    EXPECT_EQ(almedia->countries, std::vector<std::string>{"FR"});
}

}  // namespace
}  // namespace Zantry::Moxel
