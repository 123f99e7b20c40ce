#include "sdk/core/results/core/Result.h"

#include <gtest/gtest.h>

#include "engine/sys/TaskCompletionSource.h"
#include "sdk/core/results/core/ResultExtensions.h"

namespace Zantry::Moxel::Core::Results {
namespace {

enum class LoadError { NotFound = 1, Corrupt = 2 };

TEST(CoreResultsTest, TextForms) {
    EXPECT_EQ(Result<LoadError>().ToString(), "Success");
    EXPECT_EQ(Result<LoadError>(LoadError::NotFound).ToString(), "Failure(1: \"\")");
    const Error<LoadError> withException(
        LoadError::Corrupt, "bad header",
        std::make_exception_ptr(::Engine::InvalidOperationException("x")));
    EXPECT_EQ(withException.ToString(), "2: \"bad header\" (InvalidOperationException)");
    EXPECT_EQ((Result<int, LoadError>(4).ToString()), "Success(4)");
    EXPECT_EQ((Result<std::shared_ptr<int>, LoadError>(std::shared_ptr<int>()).ToString()),
              "Success(null)");
    EXPECT_EQ(
        (Result<std::string, LoadError>(Error<LoadError>(LoadError::NotFound, "gone")).ToString()),
        "Failure(1: \"gone\")");
}

TEST(CoreResultsTest, ErrorsAreValuesAndCodesConvert) {
    const Error<LoadError> a(LoadError::NotFound, "m");
    EXPECT_EQ(a, Error<LoadError>(LoadError::NotFound, "m"));
    EXPECT_FALSE(a == Error<LoadError>(LoadError::NotFound));
    EXPECT_EQ(a.As(7).Code(), 7);
    EXPECT_EQ(a.As(7).Message(), "m");
    const Result<int, LoadError> fromCode = LoadError::Corrupt;
    EXPECT_TRUE(fromCode.IsFailure());
    EXPECT_THROW((void)fromCode.Value(), ::Engine::InvalidOperationException);
    EXPECT_EQ(fromCode.GetValueOrDefault(9), 9);
}

TEST(CoreResultsTest, TryCatchesAllButCancellation) {
    const auto failed = Try([]() -> int { throw std::runtime_error("io"); }, LoadError::Corrupt);
    ASSERT_TRUE(failed.IsFailure());
    EXPECT_EQ(failed.Error().Code(), LoadError::Corrupt);
    EXPECT_EQ(failed.Error().Message(), "io");
    EXPECT_TRUE(failed.Error().HasException());
    EXPECT_TRUE(Try(std::function<void()>([] {}), LoadError::Corrupt).IsSuccess());
    EXPECT_THROW(
        Try(std::function<void()>([] { throw ::Engine::OperationCanceledException("stop"); }),
            LoadError::Corrupt),
        ::Engine::OperationCanceledException);

    ::Engine::TaskCompletionSource<int> source;
    auto pending = TryAsync<int>([&] { return source.GetTask(); }, LoadError::NotFound);
    source.SetException(std::make_exception_ptr(std::runtime_error("late")));
    ASSERT_TRUE(pending.Wait(std::chrono::seconds(5)));
    EXPECT_EQ(pending.Result().Error().Message(), "late");

    ::Engine::TaskCompletionSource<int> cancelled;
    auto stopped = TryAsync<int>([&] { return cancelled.GetTask(); }, LoadError::NotFound);
    cancelled.SetCanceled();
    ASSERT_TRUE(stopped.Wait(std::chrono::seconds(5)));
    EXPECT_FALSE(stopped.IsCompletedSuccessfully()) << "a cancellation is not a failure result";
}

TEST(CoreResultsTest, ChainingRunsOnlyOnTheRightSide) {
    const Result<int, LoadError> two = 2;
    EXPECT_EQ(two.Map([](int v) { return v + 1; }).Value(), 3);
    EXPECT_EQ(
        two.Bind([](int v) -> Result<std::string, LoadError> { return std::to_string(v); }).Value(),
        "2");
    EXPECT_TRUE(two.Ensure([](const int& v) { return v > 5; }, LoadError::NotFound).IsFailure());
    EXPECT_EQ(two.Match([](int v) { return v; }, [](const Error<LoadError>&) { return -1; }), 2);
    const Result<int, LoadError> bad = LoadError::Corrupt;
    int seen = 0;
    bad.OnSuccess([&](int) { seen = 1; }).OnFailure([&](const Error<LoadError>&) { seen = 2; });
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(
        (bad.MapError<int>([](const Error<LoadError>& e) { return e.As(42); }).Error().Code()), 42);

    auto task = ::Engine::Tasks::FromResult(Result<int, LoadError>(5));
    auto mapped = ResultExtensions::MapAsync(task, [](int v) { return v * 2; });
    EXPECT_EQ(mapped.Result().Value(), 10);
    auto matched = ResultExtensions::MatchAsync(
        task, [](int v) { return v; }, [](const Error<LoadError>&) { return 0; });
    EXPECT_EQ(matched.Result(), 5);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Results
