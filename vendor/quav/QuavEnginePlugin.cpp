/*
 * Simulates an ad plug-in behind a Java class: RegisterQuavPlugin ties static Java method names to
 * functions here, which share one PluginState and answer through the callback's onEvent as JSON
 * text. A load posts a request to the ad server and stores the ad it returns; a show takes that ad
 * out and puts up a QuavAdCard. Events pass through a single CallbackThread and so keep their
 * order. The state mutex guards the shared fields, and the generation number captured with each
 * request lets a reset discard whatever is still under way.
 */
#include "vendor/quav/QuavEnginePlugin.h"

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/android/AndroidJavaException.h"
#include "engine/android/JavaObject.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/net/HttpClient.h"
#include "engine/sys/BlockingQueue.h"
#include "engine/sys/MainThreadContext.h"
#include "vendor/quav/QuavAdCard.h"
#include "vendor/quav/QuavPluginSettings.h"

namespace Vendor::Quav {

namespace {
using Engine::Android::JavaArgs;
using Engine::Android::JavaObject;
using Engine::Android::JavaValue;
using nlohmann::json;

constexpr const char* kLogPrefix = "QuavEnginePlugin: ";

// The values index kNames as well as loading and ready in PluginState, so they must match the
// order and size of those arrays.
enum Format { kInterstitial = 0, kRewarded = 1 };

struct FormatNames {
    const char* format;
    const char* loaded;
    const char* loadFailed;
    const char* displayed;
    const char* clicked;
    const char* impression;
    const char* hidden;
};
// Rows stand in the order of Format, so kNames[kRewarded] is the second one.
constexpr FormatNames kNames[] = {
    {QuavEnginePlugin::kInterstitialFormat, "OnInterstitialLoadedEvent",
     "OnInterstitialLoadFailedEvent", "OnInterstitialDisplayedEvent", "OnInterstitialClickedEvent",
     "OnInterstitialImpressionEvent", "OnInterstitialHiddenEvent"},
    {QuavEnginePlugin::kRewardedFormat, "OnRewardedAdLoadedEvent", "OnRewardedAdLoadFailedEvent",
     "OnRewardedAdDisplayedEvent", "OnRewardedAdClickedEvent", "OnRewardedAdImpressionEvent",
     "OnRewardedAdHiddenEvent"},
};

// The ad as read from the server's answer. Only the id is required; revenue and creativeId keep
// these defaults when they are absent or of the wrong JSON type.
struct Ad {
    std::string id;
    double revenue = 0;
    std::string creativeId;
};

// The plug-in's own thread: every event is reported from it, in the order handed over.
// Lives for the process; it is never joined, so no exit order can block on it.
class CallbackThread {
public:
    CallbackThread() {
        // Started in the constructor's body, when the queue, the mutex and the counters that Run
        // uses are already constructed.
        std::thread thread([this] { Run(); });
        // Read before detach, after which get_id would return the id that stands for no thread.
        id_ = thread.get_id();
        thread.detach();
    }

    void Post(std::function<void()> work) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Counted before the work is queued. In the other order the thread could finish the
            // work first, and done_ would run ahead of posted_.
            ++posted_;
        }
        queue_.Add(std::move(work));
    }
    std::thread::id id() const { return id_; }
    // True once all posted work has run, false if the limit passes first. Work that posts more
    // work raises posted_ before it counts as done itself, so a chain is waited for to its end:
    // with 1 posted and running, a nested Post makes it 2, and done_ must reach 2. Called from the
    // plug-in's own thread it can only time out, because the calling work is not done yet.
    bool WaitUntilIdle(std::chrono::milliseconds limit) {
        std::unique_lock<std::mutex> lock(mutex_);
        return idle_.wait_for(lock, limit, [this] { return done_ == posted_; });
    }

private:
    void Run() {
        for (;;) {
            std::function<void()> work = queue_.Take();
            // An exception leaving a thread's function ends the process. Here it is logged and the
            // loop goes on, and the failed work still counts as done, so WaitUntilIdle does not
            // hang on it.
            try {
                work();
            } catch (const std::exception& e) {
                Engine::Debug::LogError(std::string(kLogPrefix) + "callback failed: " + e.what());
            } catch (...) {
                Engine::Debug::LogError(std::string(kLogPrefix) + "callback failed");
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                ++done_;
            }
            idle_.notify_all();
        }
    }

    Engine::BlockingQueue<std::function<void()>> queue_;
    std::thread::id id_;
    std::mutex mutex_;
    std::condition_variable idle_;
    uint64_t posted_ = 0;
    uint64_t done_ = 0;
};

CallbackThread& Callbacks() {
    // Created on first use and never deleted, because the detached thread may still be using the
    // queue and the mutex while static objects are destroyed at exit.
    static CallbackThread* thread = new CallbackThread();
    return *thread;
}

// A null callback means that initialize has not been called; initialized turns true a little
// later, on the plug-in's thread. Each format has at most one running load and one ready ad, while
// showing is shared by both formats, so only one ad is shown at a time.
struct PluginState {
    std::mutex mutex;
    std::shared_ptr<JavaObject> callback;
    bool initialized = false;
    bool testMode = false;
    bool verboseLogging = false;
    std::map<std::string, std::string> sdkParameters;
    std::optional<std::string> publisherSignals;
    bool loading[2] = {false, false};
    std::optional<Ad> ready[2];
    bool showing = false;
    // Bumped by a reset, so answers to older requests are dropped.
    uint64_t generation = 0;
};
PluginState& P() {
    static PluginState* state = new PluginState();
    return *state;
}

// Reports one event on the plug-in's thread, unless a reset came in between.
void Report(uint64_t generation, json event) {
    Callbacks().Post([generation, event = std::move(event)] {
        std::shared_ptr<JavaObject> callback;
        {
            std::lock_guard<std::mutex> lock(P().mutex);
            // Checked when the event runs, not when it is posted, so events already queued at a
            // reset are dropped too.
            if (generation != P().generation) return;
            // Copied out so that the Java call below runs without the lock. A listener may call
            // straight back into the plug-in, for example to ask for readiness, and that takes the
            // same non-recursive mutex.
            callback = P().callback;
        }
        if (callback) callback->Invoke("onEvent", JavaArgs({JavaValue(event.dump())}));
    });
}

json AdEvent(const char* name, Format format, const Ad& ad) {
    return {{"name", name},
            {"id", ad.id},
            {"adFormat", kNames[format].format},
            {"revenue", ad.revenue},
            {"creativeId", ad.creativeId}};
}

// The code is either one of the kError constants or the HTTP status of the server's answer.
json LoadFailedEvent(Format format, int code, const std::string& message) {
    return {{"name", kNames[format].loadFailed},
            {"adFormat", kNames[format].format},
            {"errorCode", code},
            {"errorMessage", message}};
}

// A set ad means success; the error fields count only when it is empty.
struct LoadOutcome {
    std::optional<Ad> ad;
    int errorCode = 0;
    std::string errorMessage;
};

LoadOutcome Failure(int code, std::string message) {
    LoadOutcome o;
    o.errorCode = code;
    o.errorMessage = std::move(message);
    return o;
}

LoadOutcome ReadResponse(const Engine::Http::Response& response) {
    using Engine::Http::ErrorKind;
    // Tested ahead of the general failure below, which would otherwise report a timeout as a
    // network error.
    if (response.error == ErrorKind::Timeout)
        return Failure(QuavEnginePlugin::kErrorTimeout, "The ad request timed out");
    if (!response.succeeded())
        return Failure(
            QuavEnginePlugin::kErrorNetwork,
            std::string("The ad request failed: ") + Engine::Http::ErrorKindName(response.error) +
                (response.errorMessage.empty() ? "" : " (" + response.errorMessage + ")"));
    // 204 is itself a success status, so it must be caught before the next check; otherwise its
    // empty body would be reported as an invalid answer.
    if (response.status == 204) return Failure(QuavEnginePlugin::kErrorNoFill, "No fill");
    // The status itself becomes the error code: a 503 is reported with errorCode 503.
    if (!response.IsSuccessStatusCode())
        return Failure(response.status,
                       "The ad server answered HTTP " + std::to_string(response.status));
    // With exceptions turned off, malformed text gives a discarded value that is not an object. It
    // thus ends in the same failure as an array or an ad without an id.
    const json body = json::parse(response.body, nullptr, false);
    if (!body.is_object() || !body.contains("id") || !body["id"].is_string() ||
        body["id"].get<std::string>().empty())
        return Failure(QuavEnginePlugin::kErrorInvalidResponse,
                       "The ad server's answer is not an ad");
    Ad ad;
    ad.id = body["id"].get<std::string>();
    if (auto it = body.find("revenue"); it != body.end() && it->is_number())
        ad.revenue = it->get<double>();
    if (auto it = body.find("creativeId"); it != body.end() && it->is_string())
        ad.creativeId = it->get<std::string>();
    LoadOutcome o;
    o.ad = std::move(ad);
    return o;
}

// Starts a request and returns without waiting for the answer. A ready ad does not stop a new
// load: a successful answer replaces it and a failed one leaves it in place.
void Load(Format format) {
    PluginState& p = P();
    uint64_t generation = 0;
    json request;
    const std::string url = QuavPluginSettings::AdServerUrl();
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        generation = p.generation;
        // Without a callback there is nobody to send an event to, so this refusal is only logged.
        if (!p.callback) {
            Engine::Debug::LogWarning(std::string(kLogPrefix) + kNames[format].format +
                                      " load before initialize; ignored");
            return;
        }
        if (url.empty()) {
            // Report may be called with the lock held, since it only queues the event; its own
            // locking of this mutex happens on the plug-in's thread.
            Report(generation,
                   LoadFailedEvent(format, QuavEnginePlugin::kErrorNoAdServer,
                                   "No Quav ad server address is set; no ad was requested"));
            return;
        }
        if (p.loading[format]) {
            // The loading flag stays set, as it belongs to the first request, whose answer will
            // clear it.
            Report(generation, LoadFailedEvent(format, QuavEnginePlugin::kErrorLoadInProgress,
                                               std::string("An ") + kNames[format].format +
                                                   " load is already in progress"));
            return;
        }
        // Set under the same lock as the check above, so two threads cannot both start a load of
        // one format.
        p.loading[format] = true;
        // The settings are copied into the request here, so changes made later reach only the next
        // load. Unset publisher signals are sent as JSON null, and set ones as a string, not as
        // nested JSON.
        request = {{"format", kNames[format].format},
                   {"sdkParameters", p.sdkParameters},
                   {"publisherSignals", p.publisherSignals ? json(*p.publisherSignals) : json()},
                   {"testMode", p.testMode}};
    }

    Engine::Http::Request http;
    http.method = "POST";
    http.url = url;
    http.headers.Set("Content-Type", "application/json");
    http.body = request.dump();
    http.timeout = QuavPluginSettings::RequestTimeout();
    Engine::Http::Client::Shared()
        ->SendAsync(std::move(http))
        .Then([format, generation](const Engine::Task<Engine::Http::Response>& done) {
            const LoadOutcome outcome = ReadResponse(done.Result());
            // The state changes on the plug-in's thread just before the event, so a
            // readiness query made on hearing of the load sees the ad.
            Callbacks().Post([format, generation, outcome] {
                PluginState& p = P();
                {
                    std::lock_guard<std::mutex> lock(p.mutex);
                    // After a reset, loading may already stand for a newer request, which an old
                    // answer must not clear.
                    if (generation != p.generation) return;
                    p.loading[format] = false;
                    if (outcome.ad) p.ready[format] = outcome.ad;
                }
                // Report queues the event as separate work, so it runs after this function has
                // ended and released the lock.
                Report(generation, outcome.ad ? AdEvent(kNames[format].loaded, format, *outcome.ad)
                                              : LoadFailedEvent(format, outcome.errorCode,
                                                                outcome.errorMessage));
            });
        });
}

// Checks and takes the ad under one lock, so an ad is shown at most once even if two threads ask.
// A refused show is only logged; unlike a refused load it sends no event.
void Show(Format format) {
    PluginState& p = P();
    Ad ad;
    uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(p.mutex);
        if (!p.ready[format] || p.showing) {
            Engine::Debug::LogWarning(std::string(kLogPrefix) + "show of " + kNames[format].format +
                                      " without a ready ad; ignored");
            return;
        }
        ad = *p.ready[format];
        // Emptied at once, so readiness turns false before the card appears, and the next ad can
        // be loaded while this one is on screen.
        p.ready[format].reset();
        p.showing = true;
        generation = p.generation;
    }
    const bool rewarded = format == kRewarded;
    // Captures copies, because the function may run on the main thread long after Show has
    // returned.
    auto present = [format, ad, generation, rewarded] {
        QuavAdCard::Content content;
        content.rewarded = rewarded;
        content.adId = ad.id;
        content.creativeId = ad.creativeId;
        content.rewardCountdownSeconds =
            rewarded ? QuavPluginSettings::RewardCountdownSeconds() : 0;
        QuavAdCard::Present(
            content,
            [format, ad, generation] {
                Report(generation, AdEvent(kNames[format].clicked, format, ad));
            },
            [format, ad, generation, rewarded](bool rewardEarned) {
                {
                    std::lock_guard<std::mutex> lock(P().mutex);
                    // Cleared before the hidden event is queued, so a listener that shows the next
                    // ad on hearing it is not refused. A card from before a reset leaves the flag
                    // alone, as it may belong to a newer show.
                    if (generation == P().generation) P().showing = false;
                }
                json hidden = AdEvent(kNames[format].hidden, format, ad);
                // Present on rewarded ads only; false means that the card was closed before its
                // countdown ended.
                if (rewarded) hidden["rewardUser"] = rewardEarned;
                Report(generation, std::move(hidden));
            });
        // Queued as soon as the card is built, ahead of the clicked and hidden events that the
        // player's later touches cause.
        Report(generation, AdEvent(kNames[format].displayed, format, ad));
        Report(generation, AdEvent(kNames[format].impression, format, ad));
    };
    // The card is engine UI: it is built on the main thread.
    if (Engine::Application::IsMainThread())
        present();
    else
        Engine::MainThreadContext::Post(present);
}

// Builds the summary under the lock, so all its values belong to one moment. Parameters appear
// only as a count, and the signals and the server address only as set or not.
std::string DebugInfo() {
    PluginState& p = P();
    std::lock_guard<std::mutex> lock(p.mutex);
    auto state = [&p](Format f) -> std::string {
        // A ready ad takes precedence: a format that has one while another load is running is
        // shown as "ready".
        if (p.ready[f]) return "ready";
        return p.loading[f] ? "loading" : "none";
    };
    return std::string("QuavEnginePlugin (stand-in): initialized=") +
           (p.initialized ? "true" : "false") + ", testMode=" + (p.testMode ? "true" : "false") +
           ", verboseLogging=" + (p.verboseLogging ? "true" : "false") +
           ", adServer=" + (QuavPluginSettings::AdServerUrl().empty() ? "not set" : "set") +
           ", interstitial=" + state(kInterstitial) + ", rewarded=" + state(kRewarded) +
           ", sdkParameters=" + std::to_string(p.sdkParameters.size()) +
           ", publisherSignals=" + (p.publisherSignals ? "set" : "none");
}

// Stores the callback at once, so loads are accepted as soon as this returns, but isInitialized
// may answer false until the plug-in's thread gets to the work posted below. Calling it again
// replaces the callback and sends the initialized event once more.
JavaValue Initialize(const JavaArgs& args) {
    args.Expect(1);
    std::shared_ptr<JavaObject> callback = args.Object(0);
    // Refused before the state is touched, since a stored null would read as not initialized.
    if (!callback)
        Engine::Android::ThrowJava(Engine::Android::JavaExceptions::NullPointer,
                                   "initialize: the callback is null");
    uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(P().mutex);
        P().callback = callback;
        generation = P().generation;
    }
    Callbacks().Post([generation] {
        {
            std::lock_guard<std::mutex> lock(P().mutex);
            if (generation != P().generation) return;
            P().initialized = true;
        }
        Report(generation,
               {{"name", "OnSdkInitializedEvent"}, {"isSuccessfullyInitialized", true}});
    });
    return {};
}

// Runs f on the state with the lock held and returns its answer. The mutex is not recursive, so f
// must not call anything that locks it again, such as Load, Show or DebugInfo.
template <class F>
JavaValue Locked(F&& f) {
    std::lock_guard<std::mutex> lock(P().mutex);
    return f(P());
}
}  // namespace

void RegisterQuavPlugin() {
    using Engine::Android::JavaClassDefinition;
    // The handlers check their argument count first and read the arguments before they take the
    // lock, so a bad call changes no state. Those with nothing to answer return an empty
    // JavaValue.
    Engine::Android::JavaRuntime::RegisterClass(
        JavaClassDefinition(QuavEnginePlugin::kClassName)
            .WithStaticMethod("initialize", &Initialize)
            .WithStaticMethod("isInitialized",
                              [](const JavaArgs& a) {
                                  a.Expect(0);
                                  return Locked(
                                      [](PluginState& p) { return JavaValue(p.initialized); });
                              })
            .WithStaticMethod("setTestMode",
                              [](const JavaArgs& a) {
                                  a.Expect(1);
                                  const bool on = a.Bool(0);
                                  return Locked([on](PluginState& p) {
                                      p.testMode = on;
                                      return JavaValue();
                                  });
                              })
            .WithStaticMethod("setVerboseLogging",
                              [](const JavaArgs& a) {
                                  a.Expect(1);
                                  const bool on = a.Bool(0);
                                  return Locked([on](PluginState& p) {
                                      p.verboseLogging = on;
                                      return JavaValue();
                                  });
                              })
            .WithStaticMethod("setSdkParameter",
                              [](const JavaArgs& a) {
                                  a.Expect(2);
                                  std::string key = a.String(0), value = a.String(1);
                                  // Capturing by reference is sound here, as Locked runs the
                                  // function before it returns.
                                  return Locked([&](PluginState& p) {
                                      // A repeated key overwrites its earlier value.
                                      p.sdkParameters[key] = value;
                                      return JavaValue();
                                  });
                              })
            .WithStaticMethod("setPublisherSignal",
                              [](const JavaArgs& a) {
                                  // Single signals travel inside the document on this
                                  // network; the call is accepted and changes nothing.
                                  a.Expect(2);
                                  (void)a.String(0);
                                  (void)a.String(1);
                                  return JavaValue();
                              })
            .WithStaticMethod("setPublisherSignals",
                              [](const JavaArgs& a) {
                                  a.Expect(1);
                                  std::string document = a.String(0);
                                  return Locked([&](PluginState& p) {
                                      // Replaces the whole document and keeps it as unparsed text.
                                      p.publisherSignals = document;
                                      return JavaValue();
                                  });
                              })
            .WithStaticMethod("logSdkDebugInfo",
                              [](const JavaArgs& a) {
                                  a.Expect(0);
                                  // Not wrapped in Locked, because DebugInfo takes the lock
                                  // itself.
                                  return JavaValue(DebugInfo());
                              })
            .WithStaticMethod("loadInterstitial",
                              [](const JavaArgs& a) {
                                  a.Expect(0);
                                  // Returns nothing about the outcome, which arrives later as a
                                  // loaded or load-failed event.
                                  Load(kInterstitial);
                                  return JavaValue();
                              })
            .WithStaticMethod("isInterstitialReady",
                              [](const JavaArgs& a) {
                                  a.Expect(0);
                                  return Locked([](PluginState& p) {
                                      return JavaValue(p.ready[kInterstitial].has_value());
                                  });
                              })
            .WithStaticMethod("showInterstitial",
                              [](const JavaArgs& a) {
                                  a.Expect(0);
                                  Show(kInterstitial);
                                  return JavaValue();
                              })
            .WithStaticMethod("loadRewardedAd",
                              [](const JavaArgs& a) {
                                  a.Expect(0);
                                  Load(kRewarded);
                                  return JavaValue();
                              })
            .WithStaticMethod("isRewardedAdReady",
                              [](const JavaArgs& a) {
                                  a.Expect(0);
                                  return Locked([](PluginState& p) {
                                      return JavaValue(p.ready[kRewarded].has_value());
                                  });
                              })
            .WithStaticMethod("showRewardedAd", [](const JavaArgs& a) {
                a.Expect(0);
                Show(kRewarded);
                return JavaValue();
            }));
}

// Returns a copy made under the lock, so the caller can read it while other threads set
// parameters.
std::map<std::string, std::string> QuavEnginePlugin::SdkParameters() {
    std::lock_guard<std::mutex> lock(P().mutex);
    return P().sdkParameters;
}

// The document set last, whether or not a load has sent it yet; empty if none was set since the
// last reset.
std::optional<std::string> QuavEnginePlugin::LastPublisherSignals() {
    std::lock_guard<std::mutex> lock(P().mutex);
    return P().publisherSignals;
}

bool QuavEnginePlugin::TestMode() {
    std::lock_guard<std::mutex> lock(P().mutex);
    return P().testMode;
}

bool QuavEnginePlugin::VerboseLogging() {
    std::lock_guard<std::mutex> lock(P().mutex);
    return P().verboseLogging;
}

// Starts the plug-in's thread if nothing has used it yet, so the id is valid even before
// initialize.
std::thread::id QuavEnginePlugin::CallbackThreadId() {
    return Callbacks().id();
}

// Covers work already handed to the plug-in's thread, not ad requests still waiting for the
// server.
bool QuavEnginePlugin::WaitUntilIdle(std::chrono::milliseconds limit) {
    return Callbacks().WaitUntilIdle(limit);
}

// Restores the initial state except for the generation. A card on screen is not closed; its later
// events are dropped because they carry the old number.
void QuavEnginePlugin::ResetForTests() {
    std::lock_guard<std::mutex> lock(P().mutex);
    PluginState& p = P();
    p.callback = nullptr;
    p.initialized = false;
    p.testMode = false;
    p.verboseLogging = false;
    p.sdkParameters.clear();
    p.publisherSignals.reset();
    p.loading[0] = p.loading[1] = false;
    p.ready[0].reset();
    p.ready[1].reset();
    p.showing = false;
    // Raised and never set back to 0, so old work cannot match again: after a step from 3 to 4,
    // whatever captured 3 is ignored.
    ++p.generation;
}

}  // namespace Vendor::Quav
