/*
 * Tests the results library through its public calls: printing, merging, reading values, catching
 * exceptions, chaining, argument checks and logging. The tests share a fixture that supplies the
 * SDK test environment and its captured log, and that resets the process-wide settings afterwards.
 * Exact message texts are compared in many places, so rewording a message in the library breaks
 * tests here.
 */
#include "sdk/core/results/Result.h"

#include <gtest/gtest.h>

#include "engine/sys/TaskCompletionSource.h"
#include "sdk/core/results/Error.h"
#include "sdk/core/results/ExceptionalError.h"
#include "sdk/core/results/ReasonExtensions.h"
#include "sdk/core/results/Success.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Results {
namespace {

using Core::Testing::SdkCoreTestEnvironment;

// Runs the callable and returns the text of the E it throws. An exception of another type escapes
// and fails the test, while no exception gives a text that cannot match the expected message. E
// must be spelled out; F is deduced.
template <class E, class F>
std::string ThrownText(F&& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "nothing thrown";
}

class ResultsTest : public ::testing::Test {
protected:
    // Settings are shared by the whole process, so a factory installed by one test would otherwise
    // leak into the next. The destructor body runs before env is destroyed, so the reset happens
    // while the environment still exists.
    ~ResultsTest() override { Result<>::Setup(nullptr); }
    SdkCoreTestEnvironment env;
};

TEST_F(ResultsTest, ReasonsAndResultsPrintTheirLabelledItems) {
    EXPECT_EQ(Error("Boom").ToString(), "Error with Message='Boom'");
    EXPECT_EQ(Error().ToString(), "Error");
    Error withAll("Outer");
    withAll.WithMetadata("code", int32_t{7}).WithMetadata("retry", true);
    withAll.CausedBy("Inner");
    // Metadata prints as [name, value] pairs joined by "; ", and the cause is printed in full
    // inside the outer quotes without escaping, hence the doubled quote at the end.
    EXPECT_EQ(withAll.ToString(),
              "Error with Message='Outer', Metadata='[code, 7]; [retry, True]', "
              "Reasons='Error with Message='Inner''");
    EXPECT_EQ(Success("Done").ToString(), "Success with Message='Done'");
    const ExceptionalError exceptional(
        std::make_exception_ptr(::Engine::InvalidOperationException("bad state")));
    // Built from an exception alone, the error takes its message from that exception.
    EXPECT_EQ(exceptional.Message(), "bad state");
    EXPECT_NE(exceptional.ToString().find("Exception='"), std::string::npos);

    // Empty lists are left out of the text, so a bare success shows only its status.
    EXPECT_EQ(Result<>::Ok().ToString(), "Result: IsSuccess='True'");
    Result<> mixed = Result<>::Fail("Boom");
    mixed.WithSuccess("Half");
    EXPECT_EQ(mixed.ToString(),
              "Result: IsSuccess='False', Errors='Error with Message='Boom'', "
              "Successes='Success with Message='Half''");
}

TEST_F(ResultsTest, FailAndMergeFollowTheirLists) {
    // A result counts as failed only when it holds an error, so failing with an empty list would
    // produce a success; it throws instead.
    EXPECT_EQ(
        ThrownText<::Engine::ArgumentException>([] { Result<>::Fail(ResultBase::ErrorList{}); }),
        "The list of errors is empty");
    // Merging nothing yields no errors and therefore a success.
    EXPECT_TRUE(Result<>::Merge({}).IsSuccess());
    // Both failures contribute an error, and the success reason between them survives even though
    // the merged result is failed.
    const auto merged = Result<>::Merge(
        {Result<>::Fail("a"), Result<>::Ok().WithSuccess("s"), Result<>::Fail("b")});
    EXPECT_EQ(merged.Errors().size(), 2u);
    EXPECT_EQ(merged.Successes().size(), 1u);
    EXPECT_EQ(Result<>::Fail(std::vector<std::string>{"x", "y"}).Errors().size(), 2u);

    const auto values = Result<>::MergeWithValue<int>({Result<>::Ok(1), Result<>::Ok(2)});
    EXPECT_EQ(values.Value(), (std::vector<int>{1, 2}));
    // The flat merge joins the lists in order, so {1} and {2, 3} give {1, 2, 3} rather than a list
    // of lists.
    const auto flat = Result<>::MergeFlat<int>(
        {Result<>::Ok(std::vector<int>{1}), Result<>::Ok(std::vector<int>{2, 3})});
    EXPECT_EQ(flat.Value(), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Result<>::OkIf(true, "never made").IsSuccess());
    int made = 0;
    EXPECT_TRUE(Result<>::FailIf(false, std::function<std::string()>([&] {
                                     ++made;
                                     return std::string("x");
                                 }))
                    .IsSuccess());
    EXPECT_EQ(made, 0) << "the error is made only when needed";
    EXPECT_TRUE(Result<>::FailIfNotEmpty(std::vector<std::string>{"e"}).IsFailed());
}

TEST_F(ResultsTest, TheValueOfAFailedResultThrowsWithItsErrors) {
    Result<int> failed = Result<>::Fail("first").ToResult<int>();
    failed.WithError("second");
    // The thrown text joins the errors with "; " in the order they were added.
    EXPECT_EQ(ThrownText<::Engine::InvalidOperationException>([&] { (void)failed.Value(); }),
              "Result is in status failed. Value is not set. Having: Error with "
              "Message='first'; Error with Message='second'");
    EXPECT_EQ(failed.ValueOrDefault(), 0);
    // Starts at 5 so that the 3 read below can only come from the successful call.
    int out = 5;
    EXPECT_FALSE(failed.TryGetValue(out));
    EXPECT_TRUE(Result<>::Ok(3).TryGetValue(out));
    EXPECT_EQ(out, 3);
}

TEST_F(ResultsTest, TryUsesTheExceptionalErrorFactoryInForce) {
    const auto plain = Result<>::Try([] { throw std::runtime_error("oops"); });
    ASSERT_TRUE(plain.IsFailed());
    EXPECT_EQ(plain.Errors()[0]->Message(), "oops");
    // The original exception is kept in the error, so it can still be found by its type.
    EXPECT_TRUE(plain.HasException<std::runtime_error>());

    Result<>::Setup([](ResultSettingsBuilder& b) {
        b.ExceptionalErrorFactory = [](const std::optional<std::string>& message,
                                       std::exception_ptr e) -> std::shared_ptr<IExceptionalError> {
            return std::make_shared<ExceptionalError>("custom: " + message.value_or(""), e);
        };
    });
    // The default handler looks up the factory when it catches, so the new prefix applies: "oops"
    // becomes "custom: oops".
    const auto custom = Result<>::Try([]() -> int { throw std::runtime_error("oops"); });
    EXPECT_EQ(custom.Errors()[0]->Message(), "custom: oops");
    // A handler passed to the call replaces the default one, so the installed factory is bypassed
    // and no "custom: " prefix appears.
    const auto handled = Result<>::Try([] { throw std::runtime_error("x"); },
                                       [](std::exception_ptr) -> std::shared_ptr<IError> {
                                           return std::make_shared<Error>("handled");
                                       });
    EXPECT_EQ(handled.Errors()[0]->Message(), "handled");
    EXPECT_EQ(Result<>::Try([] { return 4; }).Value(), 4);
}

TEST_F(ResultsTest, TryAsyncFollowsTheTask) {
    ::Engine::TaskCompletionSource<int> source;
    // The task is still pending here and fails only on the next line. TryAsync must turn that late
    // exception into an error of the result, not into a failed task; the timed wait keeps a lost
    // completion from hanging the test.
    auto pending = Result<>::TryAsync<int>([&] { return source.GetTask(); });
    source.SetException(std::make_exception_ptr(std::runtime_error("late")));
    ASSERT_TRUE(pending.Wait(std::chrono::seconds(5)));
    EXPECT_EQ(pending.Result().Errors()[0]->Message(), "late");
    auto ok = Result<>::TryAsync([] { return ::Engine::Tasks::CompletedTask(); });
    ASSERT_TRUE(ok.Wait(std::chrono::seconds(5)));
    EXPECT_TRUE(ok.Result().IsSuccess());
}

TEST_F(ResultsTest, BindAndMapCarryReasonsAcross) {
    Result<int> start = Result<>::Ok(2);
    start.WithSuccess("started");
    const auto mapped = start.Map([](int v) { return v * 10; });
    EXPECT_EQ(mapped.Value(), 20);
    // The success added to start travels with the new value.
    EXPECT_EQ(mapped.Successes().size(), 1u);
    // The inner result brings no reasons of its own, so the single success counted below is the
    // one carried over from start.
    const auto bound = start.Bind([](int v) { return Result<>::Ok(std::to_string(v)); });
    EXPECT_EQ(bound.Value(), "2");
    EXPECT_EQ(bound.Successes().size(), 1u);
    int calls = 0;
    // On a failed input the function must not run at all, which the call counter proves.
    const auto skipped = Result<>::Fail("no").ToResult<int>().Bind([&](int) {
        ++calls;
        return Result<>::Ok(1);
    });
    EXPECT_TRUE(skipped.IsFailed());
    EXPECT_EQ(calls, 0);
    const auto renamed = Result<>::Fail("a").MapErrors([](const std::shared_ptr<IError>& e) {
        return std::shared_ptr<IError>(std::make_shared<Error>(e->Message() + "!"));
    });
    EXPECT_EQ(renamed.Errors()[0]->Message(), "a!");
    // The value 5 meets v > 3, so the success turns into a failure.
    EXPECT_TRUE(Result<>::Ok(5)
                    .OrFailIf([](const int& v) { return v > 3; }, std::make_shared<Error>("big"))
                    .IsFailed());
    const auto [isSuccess, isFailed, errors] = renamed.Deconstruct();
    EXPECT_FALSE(isSuccess);
    EXPECT_TRUE(isFailed);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ResultsTest, ArgumentChecksNameTheirParameter) {
    EXPECT_EQ(
        ThrownText<::Engine::ArgumentNullException>([] { Error("x", std::shared_ptr<IError>()); }),
        "Value cannot be null. (Parameter 'causedBy')");
    EXPECT_EQ(ThrownText<::Engine::ArgumentNullException>(
                  [] { Error("x").CausedBy(std::exception_ptr()); }),
              "Value cannot be null. (Parameter 'exception')");
    // Ok() has no errors, so the predicate would never be called; the exception shows that the
    // check comes before the search.
    EXPECT_EQ(ThrownText<::Engine::ArgumentNullException>(
                  [] { Result<>::Ok().HasError(std::function<bool(const IError&)>()); }),
              "Value cannot be null. (Parameter 'predicate')");
    Success success("s");
    success.WithMetadata("k", std::string("v"));
    // A repeated name throws even though the new value has another type.
    EXPECT_THROW(success.WithMetadata("k", 1), ::Engine::ArgumentException);
    EXPECT_TRUE(ReasonExtensions::HasMetadataKey(success, "k"));
    EXPECT_TRUE(ReasonExtensions::HasMetadata(
        success, "k", [](const MetadataValue& v) { return std::get<std::string>(v) == "v"; }));
    // An empty key is reported with the same text as a null one.
    EXPECT_EQ(ThrownText<::Engine::ArgumentNullException>(
                  [&] { ReasonExtensions::HasMetadataKey(success, ""); }),
              "Value cannot be null. (Parameter 'key')");
}

TEST_F(ResultsTest, LogErrorsWritesEachMessageAndException) {
    Result<> result = Result<>::Fail("visible");
    // Has neither message nor exception, so it should add nothing to the log.
    result.WithError(std::make_shared<Error>(""));
    result.WithError(std::make_shared<ExceptionalError>(
        "with exception", std::make_exception_ptr(std::runtime_error("cause"))));
    result.LogErrors();
    EXPECT_EQ(env.engineLog->Count("ResultsLogger.Core: visible"), 1u);
    EXPECT_EQ(env.engineLog->Count("ResultsLogger.Core: with exception"), 1u);
    EXPECT_EQ(env.engineLog->Count("cause"), 1u);
    // One line for "visible", one for "with exception" and one for its exception make three.
    EXPECT_EQ(env.engineLog->Lines().size(), 3u) << "an empty message is not logged";
    // Cleared so that the count below sees only the tagged call.
    env.engineLog->Clear();
    result.LogTagErrors("Loader");
    EXPECT_EQ(env.engineLog->Count("ResultsLogger.Core: [Loader] visible"), 1u);
}

}  // namespace
}  // namespace Zantry::Moxel::Results
