#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Vendor::GoogleMobileAds {

// Raised when a record's optional part is read while it is absent.
class MissingObjectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct AdapterResponseInfo {
    std::string AdSourceName;
    std::string AdSourceInstanceId;
    std::string AdSourceInstanceName;
};

struct ResponseInfo {
    std::string ResponseId;
    std::optional<std::map<std::string, std::string>> ResponseExtras;
    std::optional<AdapterResponseInfo> LoadedAdapterResponseInfo;
};

struct AdValue {
    enum Precision : int32_t { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    int64_t Value = 0;
    int32_t PrecisionType = Unknown;
    std::string CurrencyCode;
};

// An error of the SDK. Its cause is read through GetCause, which fails as on a missing
// object when there is none.
class AdError {
public:
    AdError() = default;
    AdError(int32_t code, std::string message) : _code(code), _message(std::move(message)) {}

    int32_t GetCode() const { return _code; }
    const std::string& GetMessage() const { return _message; }
    const AdError& GetCause() const;
    std::string ToString() const;

    AdError& WithCause(AdError cause);
    // Reading the cause fails with another kind of failure (tests of the failure path).
    AdError& WithBrokenCause(std::string failure);

private:
    int32_t _code = 0;
    std::string _message;
    std::shared_ptr<AdError> _cause;
    std::optional<std::string> _brokenCause;
};
using LoadAdError = AdError;

struct Reward {
    std::string Type;
    double Amount = 0;
};

struct AdRequest {
    std::map<std::string, std::string> Extras;
};

struct RequestConfiguration {
    enum class Tag { Unspecified, False, True };
    Tag TagForChildDirectedTreatment = Tag::Unspecified;
    Tag TagForUnderAgeOfConsent = Tag::Unspecified;
};

struct AdapterStatus {
    enum class State { NotReady = 0, Ready = 1 };
    State InitializationState = State::NotReady;
    std::string Description;
    int32_t Latency = 0;
};

struct InitializationStatus {
    // Adapter class name to its state, in the SDK's order; absent when the SDK gives none.
    std::optional<std::vector<std::pair<std::string, AdapterStatus>>> AdapterStatusMap;
};

// A subscription list that an SDK thread raises while the main thread adds and removes.
template <class... A>
class SdkEvent {
public:
    void Add(const void* key, std::function<void(A...)> handler) {
        std::lock_guard<std::mutex> lock(_mutex);
        _handlers.emplace_back(key, std::move(handler));
    }
    void Remove(const void* key) {
        std::lock_guard<std::mutex> lock(_mutex);
        std::erase_if(_handlers, [key](const auto& h) { return h.first == key; });
    }
    bool HasSubscribers() const {
        std::lock_guard<std::mutex> lock(_mutex);
        return !_handlers.empty();
    }
    void Invoke(A... args) const {
        std::vector<std::pair<const void*, std::function<void(A...)>>> handlers;
        {
            std::lock_guard<std::mutex> lock(_mutex);
            handlers = _handlers;
        }
        for (const auto& h : handlers) h.second(args...);
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::pair<const void*, std::function<void(A...)>>> _handlers;
};

class MobileAds {
public:
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static void DisableSDKCrashReporting();
    static void SetiOSAppPauseOnBackground(bool pause);
    // Answered on an SDK thread.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    // The callback gets the error the inspector closed with, or none.
    static void OpenAdInspector(std::function<void(const AdError*)> onClosed);
    static void SetApplicationMuted(bool muted);
};

// The plug-in's hand-over to the main thread: queued from any thread, run in the frame
// update.
class MobileAdsEventExecutor {
public:
    static void ExecuteInUpdate(std::function<void()> action);
    // Runs what is queued (the frame update does; tests may too). Main thread.
    static void RunPending();
    static size_t PendingCount();
};

}  // namespace Vendor::GoogleMobileAds
