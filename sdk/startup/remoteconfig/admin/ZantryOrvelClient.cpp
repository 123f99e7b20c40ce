/*
 * Fetches versions, A/B tests, segments and sandboxes from the admin service and turns the JSON
 * answers into records. The public calls only build a path and choose a parser. Get does the
 * shared work: it checks the configuration, sends the request, sorts the answer into a value or a
 * failure and hands that to the main thread. Parsers report unusable JSON by throwing, which Get
 * turns into an error message.
 */
#include "sdk/startup/remoteconfig/admin/ZantryOrvelClient.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <utility>

#include "engine/net/HttpClient.h"
#include "engine/sys/MainThreadContext.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelQueryEscaper.h"

namespace Zantry::Moxel::Internal::ZantryOrvel::Admin {

namespace {

using Json = nlohmann::json;

constexpr std::chrono::milliseconds kTimeout{30000};

// One path segment: the query escaper leaves "/" and "?", which would change the path.
std::string Segment(const std::string& value) {
    std::string escaped = ZantryOrvelQueryEscaper::Escape(value);
    std::string out;
    out.reserve(escaped.size());
    // Runs on the already escaped text, so the percent signs added here are not escaped again:
    // "a/b?c d#e" ends up as "a%2Fb%3Fc%20d%23e".
    for (char c : escaped) {
        if (c == '/') {
            out += "%2F";
        } else if (c == '?') {
            out += "%3F";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string StatusText(Status status) {
    switch (status) {
        case Status::live: return "live";
        case Status::wip: return "wip";
        case Status::history: return "history";
    }
    // Reached only when the status is none of the values handled above; it is then requested as
    // live.
    return "live";
}

// Reads a field leniently: a missing or null one becomes empty text, and a value that is not a
// string becomes its JSON text, so an id of 7 reads as "7".
std::string TextOf(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end() || it->is_null()) return "";
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

// Returns a reference to its argument, so the document must outlive the loop over it. The callers
// keep it in a named variable for the whole loop.
const Json& ArrayOf(const Json& document) {
    if (!document.is_array()) throw std::runtime_error("a list was expected");
    return document;
}

template <class R>
R NamedRecord(const Json& item) {
    if (!item.is_object()) throw std::runtime_error("a record was expected");
    R record;
    record.Id = TextOf(item, "id");
    record.Name = TextOf(item, "name");
    return record;
}

template <class R>
std::vector<R> NamedRecords(const std::string& body) {
    const Json document = Json::parse(body);
    std::vector<R> records;
    for (const auto& item : ArrayOf(document)) records.push_back(NamedRecord<R>(item));
    return records;
}

std::vector<ZoAbTest> AbTests(const std::string& body) {
    const Json document = Json::parse(body);
    std::vector<ZoAbTest> tests;
    for (const auto& item : ArrayOf(document)) {
        // ZoSegment serves here only as a carrier for the id and name.
        auto base = NamedRecord<ZoSegment>(item);
        ZoAbTest test{base.Id, base.Name, 0, {}};
        // A state that is missing or not an integer stays 0, the same number as draft.
        if (auto state = item.find("state"); state != item.end() && state->is_number_integer())
            test.State = state->get<int>();
        // A missing or null cohort list leaves the test with none. Any other value that is not a
        // list throws, which fails the whole call and not just this test.
        if (auto cohorts = item.find("cohorts"); cohorts != item.end() && !cohorts->is_null()) {
            for (const auto& cohort : ArrayOf(*cohorts))
                test.Cohorts.push_back(NamedRecord<ZoCohort>(cohort));
        }
        tests.push_back(std::move(test));
    }
    return tests;
}

std::optional<ZoVersion> Version(const std::string& body) {
    const Json document = Json::parse(body);
    // A null document is a valid answer meaning no such version, the same result a 404 gives.
    if (document.is_null()) return std::nullopt;
    if (!document.is_object()) throw std::runtime_error("a record was expected");
    ZoVersion version;
    version.Id = TextOf(document, "id");
    version.Status = TextOf(document, "status");
    std::string appId = TextOf(document, "appId");
    if (!appId.empty()) version.AppId = std::move(appId);
    return version;
}

// The exception object is built on the main thread and passed as an argument, never thrown. The
// callback and message are stored in the posted lambda because it can outlive this call.
void PostError(const ZantryOrvelClient::OnError& onError, std::string message) {
    ::Engine::MainThreadContext::Post([onError, message = std::move(message)] {
        if (onError) onError(ZantryOrvelAdminException(message));
    });
}

}  // namespace

ZantryOrvelClient::ZantryOrvelClient(ZantryOrvelServerType server)
    : ZantryOrvelClient(ZantryOrvelAdminSettings::For(server)) {}

ZantryOrvelClient::ZantryOrvelClient(ZantryOrvelAdminEndpoint endpoint,
                                     std::shared_ptr<::Engine::Http::Client> http)
    : endpoint_(std::move(endpoint)), http_(std::move(http)) {
    // Targets start with a slash, so trailing ones are dropped here: "/admin/" joined with
    // "/v1/apps" would otherwise contain a double slash.
    while (!endpoint_.baseAddress.empty() && endpoint_.baseAddress.back() == '/')
        endpoint_.baseAddress.pop_back();
}

ZantryOrvelClient ZantryOrvelClient::ForSavedServer() {
    return ZantryOrvelClient(ZantryOrvelPersistentData::SavedServer());
}

template <class T>
void ZantryOrvelClient::Get(const std::string& target, std::function<T(const std::string&)> parse,
                            OnSuccess<T> onSuccess, OnError onError,
                            std::function<T()> onNotFound) const {
    if (!IsConfigured()) {
        PostError(onError, NotConfiguredMessage);
        return;
    }
    ::Engine::Http::Request request;
    request.url = endpoint_.baseAddress + target;
    request.timeout = kTimeout;
    request.headers.Set(ApiKeyHeader, endpoint_.apiKey);
    request.headers.Set("Accept", "application/json");
    auto http = http_ ? http_ : ::Engine::Http::Client::Shared();
    auto task = http->SendAsync(std::move(request));
    // The handler holds the task and the HTTP client until the answer is dealt with. It does not
    // capture this object, so a ZantryOrvelClient may be destroyed while its request is still
    // running.
    task.OnCompleted(
        [task, http, parse = std::move(parse), onSuccess = std::move(onSuccess),
         onError = std::move(onError), onNotFound = std::move(onNotFound)] {
            // Parsed off the main thread; only the callback runs there.
            std::optional<T> value;
            std::string failure;
            try {
                const auto& response = task.Result();
                // The order of these checks matters. A transport failure is reported before the
                // status is looked at, and the 404 case must precede the general status check or a
                // missing version would be reported as an HTTP error.
                if (!response.succeeded()) {
                    failure = "The admin service could not be reached: " + response.errorMessage;
                } else if (response.status == 404 && onNotFound) {
                    value.emplace(onNotFound());
                } else if (!response.IsSuccessStatusCode()) {
                    failure = "The admin service answered HTTP " +
                              std::to_string(response.status) + ".";
                } else {
                    value.emplace(parse(response.body));
                }
            } catch (const std::exception& e) {
                failure = std::string("The admin service's answer could not be read: ") + e.what();
            }
            // Tests whether the call produced a result, not what the result holds. For GetVersion,
            // T is itself an optional, so "no version" is a present value and still goes to
            // onSuccess.
            if (!value) {
                PostError(onError, std::move(failure));
                return;
            }
            ::Engine::MainThreadContext::Post(
                [onSuccess, value = std::move(*value)]() mutable {
                    if (onSuccess) onSuccess(std::move(value));
                });
        },
        ::Engine::ContinueOn::Inline);
}

void ZantryOrvelClient::GetVersion(const std::string& bundleId, Status status,
                                   OnSuccess<std::optional<ZoVersion>> onSuccess,
                                   OnError onError) const {
    using Result = std::optional<ZoVersion>;
    // The last argument turns a 404 into an empty result. The list calls below pass none, so a 404
    // there is a failure.
    Get<Result>("/v1/apps/" + Segment(bundleId) + "/versions/" + StatusText(status),
                [](const std::string& body) { return Version(body); }, std::move(onSuccess),
                std::move(onError), [] { return Result(); });
}

void ZantryOrvelClient::GetAbTests(const std::string& versionId,
                                   const std::vector<ZoAbTestState>& states,
                                   OnSuccess<std::vector<ZoAbTest>> onSuccess,
                                   OnError onError) const {
    std::string query;
    for (auto state : states) {
        // The first state opens the query and later ones follow a comma: draft and published give
        // "?states=0,2". An empty list adds no query at all.
        query += query.empty() ? "?states=" : ",";
        query += std::to_string(static_cast<int>(state));
    }
    Get<std::vector<ZoAbTest>>("/v1/versions/" + Segment(versionId) + "/abtests" + query,
                               [](const std::string& body) { return AbTests(body); },
                               std::move(onSuccess), std::move(onError));
}

void ZantryOrvelClient::GetSegments(const std::string& versionId,
                                    OnSuccess<std::vector<ZoSegment>> onSuccess,
                                    OnError onError) const {
    Get<std::vector<ZoSegment>>("/v1/versions/" + Segment(versionId) + "/segments",
                                [](const std::string& body) { return NamedRecords<ZoSegment>(body); },
                                std::move(onSuccess), std::move(onError));
}

void ZantryOrvelClient::GetSandboxes(const std::string& appId,
                                     OnSuccess<std::vector<ZoSandbox>> onSuccess,
                                     OnError onError) const {
    Get<std::vector<ZoSandbox>>("/v1/apps/" + Segment(appId) + "/sandboxes",
                                [](const std::string& body) { return NamedRecords<ZoSandbox>(body); },
                                std::move(onSuccess), std::move(onError));
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel::Admin
