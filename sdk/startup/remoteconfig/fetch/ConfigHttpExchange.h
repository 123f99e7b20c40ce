#pragma once

#include <atomic>
#include <chrono>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "engine/net/HttpClient.h"
#include "sdk/startup/remoteconfig/fetch/ZantryOrvelInitTimings.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// What both configuration transports do around one request: send it with completion at
// the response headers, measure the time to first byte from the attempt's start, and
// report how the headers ended.
class ConfigHttpExchange {
public:
    ConfigHttpExchange();

    // Sends headers-first with decoding on and the caller's cancellation.
    ::Engine::Task<::Engine::Http::Response> SendHeadersFirst(::Engine::Http::Client& client,
                                                              ::Engine::Http::Request request,
                                                              ::Engine::CancellationToken token);
    // Records how the headers ended, and their time when still unmeasured; throws the
    // failure's exception kind when they did not arrive (time-outs and cancellations as
    // task-cancelled, the rest as request failures).
    void OnHeaders(const ::Engine::Http::Response& response);
    // Milliseconds to the headers, or -1 while they have not arrived.
    int TimeToFirstByteMs() const { return ttfb_->load(); }
    // The last step of an attempt: the headers' outcome, and the encoding and time to first
    // byte only for headers that arrived.
    void ApplyHeadersOutcome(ZantryOrvelInitTimings& metrics) const;

    // The whole body of an answer that arrived (streamed when there is a stream); throws on
    // a failed read and when the token fired meanwhile.
    static ::Engine::Task<std::string> ReadWholeBody(::Engine::Http::Response response,
                                                     ::Engine::CancellationToken token);

    static std::exception_ptr ToException(const ::Engine::Http::Response& response);
    static int MillisecondsSince(std::chrono::steady_clock::time_point start);
    // A header value without surrounding white space, in lower case.
    static std::string TrimLower(std::string_view value);

private:
    // The first measurement wins: the headers task's continuation or the attempt itself.
    static void RecordFirstByte(std::atomic<int>& ttfb,
                                std::chrono::steady_clock::time_point started);

    std::chrono::steady_clock::time_point started_;
    std::shared_ptr<std::atomic<int>> ttfb_ = std::make_shared<std::atomic<int>>(-1);
    ConfigHttpHeadersStatus headersStatus_ = ConfigHttpHeadersStatus::NotStarted;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
