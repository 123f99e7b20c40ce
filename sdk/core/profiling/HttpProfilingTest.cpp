#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sys/Tasks.h"
#include "sdk/core/profiling/BlittableString128.h"
#include "sdk/core/profiling/HttpCallRecord.h"
#include "sdk/core/profiling/HttpClientProfilingHandler.h"
#include "sdk/core/profiling/HttpMessageHandlerExtensions.h"
#include "sdk/core/profiling/HttpProfilerMeta.h"
#include "sdk/core/profiling/HttpProfilingPackage.h"
#include "sdk/core/profiling/HttpProfilingScope.h"
#include "sdk/core/profiling/HttpRequestFrameData.h"
#include "sdk/core/profiling/IHttpProfiler.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Core::Profiling {
namespace {

struct CountingProfiler final : IHttpProfiler {
    int ends = 0;
    int stops = 0;
    HttpCallStatus lastStatus = HttpCallStatus::Unknown;
    bool ShowDebugOverlay() const override { return false; }
    void Start() override {}
    void Stop() override { ++stops; }
    void TrackRequestStart(int64_t, const std::string&, int64_t) override {}
    void TrackRequestEnd(int64_t, int64_t, std::chrono::nanoseconds, HttpCallStatus status,
                         const std::string&) override {
        ++ends;
        lastStatus = status;
    }
};

TEST(HttpProfilingScope, BeginIsInactiveAndEndingItDoesNothing) {
    // Even with a profiler among the services, this build's scopes stay inactive and
    // ending one, whatever its outcome, reaches no profiler.
    Testing::SdkCoreTestEnvironment env;
    auto registered = std::make_shared<CountingProfiler>();
    ZantryMoxelServices::Add<IHttpProfiler>(registered);
    HttpProfilingScope scope = HttpProfilingScope::Begin("https://a.b/c", 10);
    EXPECT_FALSE(scope.IsActive());
    EXPECT_EQ(scope.Id(), 0);
    EXPECT_EQ(scope.StartTicks(), 0);
    for (auto status : {HttpCallStatus::Unknown, HttpCallStatus::Success, HttpCallStatus::Failure,
                        HttpCallStatus::Broken}) {
        scope.End(5, status, "x");
        EXPECT_FALSE(scope.IsActive());
        EXPECT_EQ(registered->ends, 0);
    }
    EXPECT_EQ(registered->stops, 0);

    auto profiler = std::make_shared<CountingProfiler>();
    HttpProfilingScope active(profiler, 7);
    EXPECT_TRUE(active.IsActive());
    active.End(3, HttpCallStatus::Failure, "boom");
    EXPECT_EQ(profiler->ends, 1);
    EXPECT_EQ(profiler->lastStatus, HttpCallStatus::Failure);
}

TEST(HttpProfilerMeta, IdsCountFromOneAfterAReset) {
    HttpProfilerMeta::ResetOnDomainReload();
    EXPECT_EQ(HttpProfilerMeta::NextRequestId(), 1);
    EXPECT_EQ(HttpProfilerMeta::NextRequestId(), 2);
    HttpProfilerMeta::ResetOnDomainReload();
    EXPECT_EQ(HttpProfilerMeta::NextRequestId(), 1);
}

TEST(BlittableString128, KeepsWholeCharactersWithinItsBytes) {
    const std::string exact(128, 'a');
    EXPECT_EQ(BlittableString128(exact).ToString(), exact);
    EXPECT_EQ(BlittableString128(std::string(200, 'b')).ToString(), std::string(128, 'b'));
    // 127 ASCII bytes and then a two-byte letter: the letter does not fit and is dropped.
    const std::string cut = std::string(127, 'c') + "\xC3\xA9";
    EXPECT_EQ(BlittableString128(cut).ToString(), std::string(127, 'c'));
    EXPECT_EQ(BlittableString128("").ToString(), "");
    EXPECT_EQ(BlittableString128("h\xC3\xA9").ToString(), "h\xC3\xA9");
}

TEST(BlittableString128, EqualityComparesThePaddingToo) {
    BlittableString128 a("abc");
    BlittableString128 b("abc");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.Hash(), b.Hash());
    // Same text read back, other bytes after the terminator.
    BlittableString128 c(std::string("abc\0x", 5));
    EXPECT_EQ(c.ToString(), "abc");
    EXPECT_NE(a, c);

    HttpRequestFrameData one{1, a, BlittableString128("e")};
    HttpRequestFrameData two = one;
    EXPECT_EQ(one, two);
    EXPECT_EQ(one.Hash(), two.Hash());
    two.ResponseBytes = 4;
    EXPECT_NE(one, two);
}

TEST(HttpCallRecord, ShortUrlIsThePartAfterTheLastSlash) {
    struct Case {
        const char* url;
        const char* shortUrl;
    };
    for (const Case& c : {Case{"", ""}, Case{"https://a.b/api/settings", "settings"},
                          Case{"https://a.b/api/", ""}, Case{"nohost", "nohost"}}) {
        HttpCallRecord record;
        record.Url = c.url;
        EXPECT_EQ(record.ShortUrl(), c.shortUrl) << c.url;
    }
    HttpCallRecord record;
    record.SetElapsedTime(std::chrono::milliseconds(5));
    EXPECT_EQ(record.ElapsedTime(), std::chrono::milliseconds(5));
}

TEST(HttpProfilingPackage, ShutdownStopsAndRemovesARegisteredProfiler) {
    Testing::SdkCoreTestEnvironment env;
    Internal::Profiling::HttpProfilingPackage package;
    EXPECT_EQ(package.Name(), "io.zantry.moxel.http-profiler");
    EXPECT_EQ(package.Priority(), -2147483647);
    package.Shutdown();  // nothing registered: nothing happens

    auto profiler = std::make_shared<CountingProfiler>();
    ZantryMoxelServices::Add<IHttpProfiler>(profiler);
    package.Shutdown();
    EXPECT_EQ(profiler->stops, 1);
    std::shared_ptr<IHttpProfiler> left;
    EXPECT_FALSE(ZantryMoxelServices::TryGet(left));
}

struct FakeBody {
    struct Result {
        std::string data;
        std::string errorMessage;
        bool succeeded() const { return true; }
    };
    std::string data;
    ::Engine::Task<Result> ReadToEndAsync() {
        return ::Engine::Tasks::FromResult(Result{data, {}});
    }
};

struct FakeResponse {
    enum class Error { None, Cancelled, Network };
    struct HeaderList {
        std::string length;
        std::optional<std::string> Get(const std::string&) const {
            return length.empty() ? std::nullopt : std::optional<std::string>(length);
        }
    };
    Error error = Error::None;
    std::string errorMessage;
    HeaderList headers;
    std::string body;
    std::shared_ptr<FakeBody> content;
    bool succeeded() const { return error == Error::None; }
};
struct FakeRequest {
    std::string url;
    std::string body;
};
struct FakeSender {
    FakeResponse next;
    int sent = 0;
    ::Engine::Task<FakeResponse> SendAsync(FakeRequest) {
        ++sent;
        return ::Engine::Tasks::FromResult(next);
    }
};

TEST(HttpClientProfilingHandler, PassesRequestsAndAnswersThrough) {
    auto sender = std::make_shared<FakeSender>();
    EXPECT_EQ(HttpMessageHandlerExtensions::WithHttpProfiling(sender), sender);

    HttpClientProfilingHandler<FakeSender, FakeRequest, FakeResponse> handler(sender);
    sender->next.body = "hello";
    EXPECT_EQ(handler.SendAsync({"https://a.b/c", "x"}).Result().body, "hello");
    // A streaming body without a declared length is read whole and handed on as the body.
    sender->next.body.clear();
    sender->next.content = std::make_shared<FakeBody>(FakeBody{"streamed"});
    FakeResponse streamed = handler.SendAsync({"https://a.b/c", ""}).Result();
    EXPECT_EQ(streamed.body, "streamed");
    EXPECT_FALSE(streamed.content);
    sender->next.content.reset();
    sender->next.error = FakeResponse::Error::Cancelled;
    sender->next.errorMessage = "cancelled";
    EXPECT_EQ(handler.SendAsync({"https://a.b/c", ""}).Result().errorMessage, "cancelled");
    EXPECT_EQ(sender->sent, 3);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Profiling
