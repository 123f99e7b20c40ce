/*
 * Checks the fetch policy against scripted transports, without a network. Each test queues answers
 * in a ScriptedFetcher, runs a fetch to its end and compares the outcome, the number of calls and
 * the log lines. Held answers let a test decide whether the budget, the cap or the UI time-out
 * comes first. Two plain tests cover the retry decision and the arithmetic of the timings.
 */
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelConfigFetchPolicy.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <mutex>

#include "engine/sys/TaskCompletionSource.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/startup/remoteconfig/fetch/HttpExceptions.h"
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelConfigFetchRetryPolicy.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {
namespace {

using ::Engine::TaskCompletionSource;

// Builds a result as a transport would return it; failures travel in TransportException, not as
// throws.
ConfigFetchAttemptResult Answer(int64_t code, std::string body = {},
                                std::exception_ptr error = nullptr) {
    ConfigFetchAttemptResult r;
    r.Url = "https://config.test/api/settings";
    r.ResponseCode = code;
    r.ResponseBody = std::move(body);
    r.TransportException = error;
    return r;
}

// A transport whose answers the test scripts: ready ones, or ones held until released. A
// held answer ends as a cancelled request when its token fires.
class ScriptedFetcher final : public IConfigFetcher {
public:
    struct Step {
        ConfigFetchAttemptResult result;
        bool hold = false;
    };

    void Then(ConfigFetchAttemptResult result) { steps_.push_back({std::move(result), false}); }
    void ThenHold(ConfigFetchAttemptResult result) { steps_.push_back({std::move(result), true}); }

    ::Engine::Task<ConfigFetchAttemptResult> FetchAsync(
        const std::string&, const std::string&, const std::string&,
        ::Engine::CancellationToken token) override {
        std::lock_guard lock(mutex_);
        ++calls_;
        // An unscripted call gets a 500, which is retryable, so unexpected extra calls show up in
        // Calls().
        Step step = steps_.empty() ? Step{Answer(500)} : steps_.front();
        if (!steps_.empty()) steps_.pop_front();
        if (!step.hold) return ::Engine::Tasks::FromResult(step.result);
        TaskCompletionSource<ConfigFetchAttemptResult> source;
        held_ = source;
        heldResult_ = step.result;
        // Completes with a 408 result rather than a fault, as the fetcher interface demands. The
        // lambda holds its own copy of the source and takes no lock.
        registration_ = token.Register([source]() mutable {
            source.TrySetResult(
                Answer(408, {}, std::make_exception_ptr(TaskCanceledException("x"))));
        });
        return source.GetTask();
    }

    void Release() {
        std::lock_guard lock(mutex_);
        // TrySetResult lets a release and a cancellation meet: the first one decides the answer.
        if (held_) held_->TrySetResult(heldResult_);
    }
    int Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }

private:
    // Calls come from pool threads, while the test thread reads the count.
    mutable std::mutex mutex_;
    std::deque<Step> steps_;
    int calls_ = 0;
    std::optional<TaskCompletionSource<ConfigFetchAttemptResult>> held_;
    ConfigFetchAttemptResult heldResult_;
    ::Engine::CancellationRegistration registration_;
};

class FetchPolicyTest : public ::testing::Test {
protected:
    ConfigFetchOutcome Run(ZantryOrvelConfigFetchPolicy& policy,
                           std::shared_ptr<IConfigFetcher> fallback = nullptr) {
        auto task = policy.FetchAsync(primary, "https://config.test/api/settings", "", "", false,
                                      false, {}, std::move(fallback));
        // The bound turns a fetch that hangs into a test failure; the empty outcome then returned
        // has code 0.
        if (!task.Wait(std::chrono::seconds(20))) {
            ADD_FAILURE() << "the fetch did not end";
            return {};
        }
        return task.Result();
    }
    size_t LogCount(const std::string& part) const { return sdk.engineLog->Count(part); }

    Core::Testing::SdkCoreTestEnvironment sdk;
    std::shared_ptr<ScriptedFetcher> primary = std::make_shared<ScriptedFetcher>();
};

TEST(FetchRetryPolicy, RetriesOnlyWhatMayPassOnASecondTry) {
    using P = ZantryOrvelConfigFetchRetryPolicy;
    const auto request = std::make_exception_ptr(HttpRequestException("refused"));
    const auto cancelled = std::make_exception_ptr(TaskCanceledException("timed out"));
    const auto other = std::make_exception_ptr(::Engine::InvalidOperationException("bad url"));
    // Neither a status nor an exception: nothing final was learned, so another try is allowed.
    EXPECT_TRUE(P::ShouldRetry(std::nullopt, nullptr, false));
    EXPECT_TRUE(P::ShouldRetry(408, request, false));
    EXPECT_TRUE(P::ShouldRetry(408, cancelled, false));
    // The exception's type outweighs the status: the same 408 is retried for the two above but not
    // for this one.
    EXPECT_FALSE(P::ShouldRetry(408, other, false));
    // Once the fetch is being cancelled, even a retryable failure is final.
    EXPECT_FALSE(P::ShouldRetry(408, request, true));
    for (int code : {500, 502, 503, 504, 599}) EXPECT_TRUE(P::ShouldRetry(code, nullptr, false));
    // Without an exception a 408 is final, and 501 and 505 are the exceptions among the server
    // errors.
    for (int code : {200, 304, 400, 404, 408, 501, 505})
        EXPECT_FALSE(P::ShouldRetry(code, nullptr, false)) << code;
}

TEST_F(FetchPolicyTest, ServerErrorsAreTriedThreeTimesWithTwoDelays) {
    // The body does not matter here: with a 503, "busy" is not a usable configuration.
    for (int i = 0; i < 3; ++i) primary->Then(Answer(503, "busy"));
    // With -1 the UI timer never fires, so HasTimedOut stays false through both back-offs.
    ZantryOrvelConfigFetchPolicy policy(-1, nullptr);
    const ConfigFetchOutcome outcome = Run(policy);
    EXPECT_EQ(primary->Calls(), 3);
    EXPECT_EQ(outcome.ResponseCode, 503);
    EXPECT_EQ(outcome.RequestMetrics.ConfigFetchAttempt, 3);
    EXPECT_EQ(LogCount("Retrying config fetch (attempt 2/3)."), 1u);
    EXPECT_EQ(LogCount("Retrying config fetch (attempt 3/3)."), 1u);
    EXPECT_FALSE(outcome.HasTimedOut);
}

TEST_F(FetchPolicyTest, ARetryThatSucceedsEndsTheFetch) {
    // A refused connection as a transport reports it: 408 together with the exception that makes
    // it retryable.
    primary->Then(Answer(408, {}, std::make_exception_ptr(HttpRequestException("refused"))));
    primary->Then(Answer(200, "{}"));
    ZantryOrvelConfigFetchPolicy policy(-1, nullptr);
    const ConfigFetchOutcome outcome = Run(policy);
    EXPECT_EQ(primary->Calls(), 2);
    EXPECT_EQ(outcome.ResponseCode, 200);
    EXPECT_EQ(outcome.ResponseBody, "{}");
}

TEST_F(FetchPolicyTest, FinalAnswersAreNotRetried) {
    for (int code : {501, 505, 400, 204}) {
        auto fetcher = std::make_shared<ScriptedFetcher>();
        fetcher->Then(Answer(code));
        // A new policy and fetcher per code keep the call counts apart.
        ZantryOrvelConfigFetchPolicy policy(-1, nullptr);
        auto task = policy.FetchAsync(fetcher, "u", "", "", false, false, {}, nullptr);
        ASSERT_TRUE(task.Wait(std::chrono::seconds(10)));
        EXPECT_EQ(task.Result().ResponseCode, code);
        EXPECT_EQ(fetcher->Calls(), 1) << code;
    }
}

TEST_F(FetchPolicyTest, AFailingPrimaryFallsBackToTheSecondTransport) {
    // A 400 is final for the primary, so it gets one call and the fallback starts at once.
    primary->Then(Answer(400));
    auto fallback = std::make_shared<ScriptedFetcher>();
    // The fallback counts its own attempts: its 503 is retried and the second call brings the
    // configuration.
    fallback->Then(Answer(503));
    fallback->Then(Answer(200, R"({"a":1})"));
    ZantryOrvelConfigFetchPolicy policy(-1, nullptr);
    const ConfigFetchOutcome outcome = Run(policy, fallback);
    EXPECT_EQ(primary->Calls(), 1);
    EXPECT_EQ(fallback->Calls(), 2);
    EXPECT_TRUE(policy.FallbackTransportUsed());
    EXPECT_EQ(outcome.ResponseCode, 200);
    EXPECT_EQ(
        LogCount("Config transport failed with 400; falling back to the secondary transport."), 1u);
}

TEST_F(FetchPolicyTest, ASilentPrimaryGetsItsBudgetThenTheFallbackServes) {
    primary->ThenHold(Answer(200, "never"));
    auto fallback = std::make_shared<ScriptedFetcher>();
    fallback->Then(Answer(200, "{}"));
    // The last argument cuts the primary's budget to 50 ms. When it runs out, the held answer ends
    // as a cancelled 408, which is not retried, and the fallback runs on the token that is still
    // live.
    ZantryOrvelConfigFetchPolicy policy(-1, nullptr, 60000, 50);
    const ConfigFetchOutcome outcome = Run(policy, fallback);
    EXPECT_EQ(outcome.ResponseCode, 200);
    EXPECT_EQ(outcome.ResponseBody, "{}");
    EXPECT_EQ(LogCount("Config transport used its 50 ms budget without a config."), 1u);
    EXPECT_TRUE(policy.FallbackTransportUsed());
}

TEST_F(FetchPolicyTest, TheUiTimeoutFiresOnceAndTheRunningAttemptStillCounts) {
    // The first attempt ends at once, so the time-out is noticed by the held second one, even if
    // the 30 ms run out during the back-off.
    primary->Then(Answer(503));
    primary->ThenHold(Answer(200, R"({"late":true})"));
    std::atomic<int> fired{0};
    ZantryOrvelConfigFetchPolicy policy(30, [&] {
        ++fired;
        primary->Release();  // the attempt completes only after the time-out
    });
    const ConfigFetchOutcome outcome = Run(policy);
    // The callback runs once because later attempts skip the race after hasTimedOut is set.
    EXPECT_EQ(fired.load(), 1);
    EXPECT_EQ(primary->Calls(), 2);
    EXPECT_TRUE(outcome.HasTimedOut);
    EXPECT_TRUE(outcome.UiTimeoutPathTaken);
    EXPECT_TRUE(outcome.RequestMetrics.InitWaitBudgetExceeded);
    EXPECT_EQ(outcome.ResponseBody, R"({"late":true})");
    EXPECT_EQ(LogCount("UI timeout fired before the attempt completed."), 1u);
}

TEST_F(FetchPolicyTest, AfterTheTimeoutAFailedAttemptIsNotRetried) {
    primary->ThenHold(Answer(503));
    // Releasing from the callback makes the 503 arrive after the time-out; without the time-out it
    // would have been retried.
    ZantryOrvelConfigFetchPolicy policy(10, [&] { primary->Release(); });
    const ConfigFetchOutcome outcome = Run(policy);
    EXPECT_EQ(primary->Calls(), 1);
    EXPECT_EQ(outcome.ResponseCode, 503);
    EXPECT_TRUE(outcome.HasTimedOut);
}

TEST_F(FetchPolicyTest, TheBackgroundCapEndsAServiceThatNeverAnswers) {
    primary->ThenHold(Answer(200, "never"));
    ZantryOrvelConfigFetchPolicy policy(
        -1, [] { FAIL() << "no UI time-out without one"; }, 40);
    const ConfigFetchOutcome outcome = Run(policy);
    EXPECT_EQ(outcome.ResponseCode, 408);
    EXPECT_EQ(primary->Calls(), 1);  // a cancelled fetch is not retried
    // The cap also cancels the UI timer, and a cancelled timer does not count as a time-out.
    EXPECT_FALSE(outcome.HasTimedOut);
}

TEST(FetchTimings, ElapsedTimePrefersTheTransportsOwnMeasurements) {
    ZantryOrvelInitTimings timings;
    EXPECT_EQ(timings.ResolveFetchElapsedMilliseconds(250), 250);
    EXPECT_EQ(timings.TotalFetchElapsedMilliseconds(), 0);
    timings.AppConfigTtfbMs = 40;
    // The time to first byte alone is not enough, so the wall time of 250 is kept.
    EXPECT_EQ(timings.ResolveFetchElapsedMilliseconds(250), 250);
    timings.ResponseBodyReadMs = 15;
    // With both parts measured, 40 + 15 = 55 replaces the wall time.
    EXPECT_EQ(timings.ResolveFetchElapsedMilliseconds(250), 55);
    const auto start = std::chrono::system_clock::now();
    // A clock set back by a second gives 0, not -1000.
    EXPECT_EQ(ZantryOrvelInitTimings::ComputeMsSinceInit(start, start - std::chrono::seconds(1)),
              0);
    EXPECT_EQ(
        ZantryOrvelInitTimings::ComputeMsSinceInit(start, start + std::chrono::milliseconds(7)), 7);
    // Thirty days are 2592000000 ms, more than a 32-bit int holds, so the result stops at its
    // maximum.
    EXPECT_EQ(
        ZantryOrvelInitTimings::ComputeMsSinceInit(start, start + std::chrono::hours(24 * 30)),
        2147483647);
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::ZantryOrvel
