/*
 * Asks a server for the time, either through the date header of a HEAD response or through a
 * number in a JSON body. Both routines take the same path: create an InFlight, suspend until the
 * request ends, close the profiling scope, then check the answer and call one callback. If the
 * routine is destroyed while suspended, neither callback runs and InFlight's destructor cleans up.
 */
#include "sdk/core/trustedtime/EngineTrustedTimeProvider.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "engine/storage/JsonUtility.h"
#include "sdk/core/profiling/HttpProfilingScope.h"

namespace Zantry::Moxel::Core::TrustedTime {

namespace {
using ::Engine::WebRequest;
using Profiling::HttpCallStatus;
using Profiling::HttpProfilingScope;

// One request and its profiling scope. A routine stopped before the request ends destroys
// this with the routine's frame: the scope ends as Broken and the request is aborted.
struct InFlight {
    std::shared_ptr<WebRequest> request;
    HttpProfilingScope scope;
    // Set by End, so the destructor does not end the scope a second time.
    bool ended = false;

    InFlight(std::shared_ptr<WebRequest> r, const std::string& url)
        : request(std::move(r)), scope(HttpProfilingScope::Begin(url, 0)) {}
    ~InFlight() {
        if (!ended) scope.End(0, HttpCallStatus::Broken, "");
        if (request && !request->isDone()) request->Abort();
    }
    // A copy's destructor could end the scope again and abort the request that both share.
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;

    bool Succeeded() const { return request->result() == WebRequest::Result::Success; }
    void End(HttpCallStatus status) {
        ended = true;
        if (status == HttpCallStatus::Success)
            scope.End(static_cast<int64_t>(request->downloadedBytes()), status, "");
        else
            scope.End(0, status, request->error());
    }
};
}  // namespace

::Engine::Routine EngineTrustedTimeProvider::GetTimeFromUrl(std::string url, DateCallback onSuccess,
                                                            ErrorCallback onError) {
    InFlight call(WebRequest::Head(url), url);
    co_await call.request->SendWebRequest();
    if (!call.Succeeded()) {
        call.End(HttpCallStatus::Failure);
        onError("ERROR in Trusted Time from " + url + ": " + call.request->error());
        co_return;
    }
    // Ended before the header is parsed, so an unreadable date still counts as a successful HTTP
    // call in the profile.
    call.End(HttpCallStatus::Success);
    const std::string header = call.request->GetResponseHeader("date").value_or("");
    // Text without a zone is read as UTC, and the result is kept in UTC.
    const auto date = ::Engine::DateTime::TryParse(
        header, ::Engine::CultureInfo::InvariantCulture(),
        ::Engine::DateTimeStyles::AssumeUniversal | ::Engine::DateTimeStyles::AdjustToUniversal);
    if (!date) {
        onError("ERROR parsing date header from " + url + ": " + header);
        co_return;
    }
    onSuccess(*date);
}

::Engine::Routine EngineTrustedTimeProvider::GetZantryTime(std::string url,
                                                           SecondsCallback onSuccess,
                                                           ErrorCallback onError) {
    InFlight call(WebRequest::Get(url), url);
    co_await call.request->SendWebRequest();
    if (!call.Succeeded()) {
        call.End(HttpCallStatus::Failure);
        onError("ERROR in Zantry Trusted Time: " + call.request->error());
        co_return;
    }
    call.End(HttpCallStatus::Success);
    const std::string body = call.request->text();
    // Stays zero when the field is absent or null, which the range check below then rejects.
    int64_t epochSeconds = 0;
    try {
        const nlohmann::json j = ::Engine::JsonUtility::ParseOrThrow<nlohmann::json>(body);
        // Valid JSON such as an array is thrown into the catch below and reported as a parsing
        // error.
        if (!j.is_object()) throw std::runtime_error("the response is not a JSON object");
        if (auto it = j.find("epoch_seconds"); it != j.end() && !it->is_null())
            epochSeconds = it->get<int64_t>();
    } catch (const std::exception& e) {
        onError("ERROR parsing Zantry response: " + body + ". Exception: " + e.what());
        co_return;
    }
    if (epochSeconds <= 0) {
        onError("ERROR invalid epoch settings in Zantry response: " + body);
        co_return;
    }
    // Called outside the try, so an exception from the callback is not reported as a bad response.
    onSuccess(epochSeconds);
}

}  // namespace Zantry::Moxel::Core::TrustedTime
