/*
 * Answers the Adjust interface locally: a call is turned into one line of text, kept in memory and
 * appended to a file by a pool task. Record is the common path for the public methods, and a
 * single State behind one mutex holds the lines, the last configuration, the script and the tail
 * of the chain of file writes. Device ids and attributions are answered from pool tasks according
 * to the script and the kept configuration. The mutex is not recursive, so a method must let go of
 * it before it calls Record, Calls or LastConfig.
 */
#include "vendor/adjust/Adjust.h"

#include <chrono>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/sys/File.h"
#include "engine/sys/Tasks.h"

namespace Vendor::Adjust {

namespace {
struct State {
    std::mutex gate;
    AdjustStandIn::Script script;
    std::vector<std::string> calls;
    std::optional<AdjustConfig> config;
    // Appends to the record file run one after the other, in call order.
    Engine::Task<void> lastWrite;
};

// Created on first use and not deleted, so calls made while the process shuts down still find it.
State& S() {
    static auto* state = new State;
    return *state;
}

void Append(const std::string& path, const std::string& line) {
    // A failed append is logged and costs the file this line; the entry in memory stays.
    try {
        Engine::File::AppendAllText(path, line);
    } catch (const std::exception& e) {
        Engine::Debug::LogWarning(std::string("Adjust stand-in: cannot write its record: ") +
                                  e.what());
    }
}

// Kept in memory and appended to "adjust-standin.txt" in the data folder, so a run of the
// app can be read afterwards; `fileLine` is what the file gets when it differs.
void Record(const std::string& call, const std::string& fileLine = {}) {
    const std::string folder = Engine::Application::persistentDataPath();
    const std::string line = (fileLine.empty() ? call : fileLine) + "\n";
    std::lock_guard lock(S().gate);
    S().calls.push_back(call);
    // Without a data folder the call is kept in memory alone.
    if (folder.empty()) return;
    const std::string path = folder + "/adjust-standin.txt";
    // The new tail is stored while the gate is still held, so the lines reach the file in the
    // order of `calls` even when several threads record at once.
    if (S().lastWrite.IsValid())
        S().lastWrite =
            S().lastWrite.Then([path, line](const Engine::Task<void>&) { Append(path, line); });
    else
        S().lastWrite = Engine::Tasks::Run([path, line] { Append(path, line); });
}

// Joins in insertion order and keeps duplicates: {a,1},{b,2} gives "a=1,b=2", and an empty list
// gives "".
std::string Pairs(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string out;
    for (const auto& [k, v] : pairs) out += (out.empty() ? "" : ",") + k + "=" + v;
    return out;
}

// Stream formatting, with six significant digits and no trailing zeros: 2.50 gives "2.5" and
// 0.0123456789 gives "0.0123457".
std::string Number(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}
}  // namespace

void Adjust::AddGlobalCallbackParameter(const std::string& key, const std::string& value) {
    Record("Global(" + key + "=" + value + ")");
}

void Adjust::TrackThirdPartySharing(const AdjustThirdPartySharing& sharing) {
    std::string out;
    for (const auto& o : sharing.granularOptions)
        out += (out.empty() ? "" : ",") + o.partner + "." + o.key + "=" + o.value;
    Record("Sharing(" + out + ")");
}

void Adjust::InitSdk(const AdjustConfig& config) {
    {
        // The inner scope ends the lock before Record takes the same mutex; nesting the two would
        // deadlock.
        std::lock_guard lock(S().gate);
        S().config = config;
    }
    Record("InitSdk(" + config.appToken + "," +
           (config.environment == AdjustEnvironment::Production ? "Production" : "Sandbox") + ")");
}

void Adjust::TrackEvent(const AdjustEvent& event) {
    Record("TrackEvent(" + event.token + ";cb:" + Pairs(event.callbackParameters) +
           ";pp:" + Pairs(event.partnerParameters) + ")");
}

// A revenue that was not set leaves its field empty but keeps the comma, so the later fields hold
// their positions.
void Adjust::TrackAdRevenue(const AdjustAdRevenue& r) {
    Record("TrackAdRevenue(" + r.source + "," + (r.revenue ? Number(*r.revenue) : "") + "," +
           r.currency + "," + r.adRevenueNetwork + "," + r.adRevenuePlacement + "," +
           r.adRevenueUnit + ")");
}

void Adjust::SetPushToken(const std::string& token) {
    // The token stays out of the file.
    Record("SetPushToken(" + token + ")", "SetPushToken(" + std::to_string(token.size()) + " chars)");
}

void Adjust::GetAdid(std::function<void(const std::string&)> callback) {
    // A negative time-out means no limit, so a request the script leaves unanswered does not reach
    // the callback at all.
    GetAdidWithTimeout(-1, [callback](const std::optional<std::string>& id) {
        if (callback) callback(id.value_or(""));
    });
}

void Adjust::GetAdidWithTimeout(int64_t timeoutMs,
                                std::function<void(const std::optional<std::string>&)> callback) {
    // Recorded ahead of the early return, so an unanswered request shows up too.
    Record("GetAdid()");
    AdjustStandIn::Script script;
    {
        std::lock_guard lock(S().gate);
        script = S().script;
    }
    if (!script.answerAdid && timeoutMs < 0) return;
    // With a time-out of 500, a delay of 200 gives the id after 200 ms, a delay of 800 gives
    // nullopt after 500 ms, and a delay of exactly 500 still counts as in time.
    const bool late = !script.answerAdid || (timeoutMs >= 0 && script.adidDelayMs > timeoutMs);
    const int64_t wait = late ? timeoutMs : script.adidDelayMs;
    (void)Engine::Tasks::Run([callback, wait, late, adid = script.adid] {
        std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        if (callback) callback(late ? std::nullopt : std::optional<std::string>(adid));
    });
}

AdjustStandIn::Script& AdjustStandIn::script() {
    return S().script;
}

std::vector<std::string> AdjustStandIn::Calls() {
    std::lock_guard lock(S().gate);
    return S().calls;
}

std::vector<std::string> AdjustStandIn::CallsStartingWith(const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& c : Calls())
        if (c.rfind(prefix, 0) == 0) out.push_back(c);
    return out;
}

std::optional<AdjustConfig> AdjustStandIn::LastConfig() {
    std::lock_guard lock(S().gate);
    return S().config;
}

bool AdjustStandIn::RaiseAttribution(const std::optional<AdjustAttribution>& attribution) {
    const auto config = LastConfig();
    // False means that nothing was queued; true means that the callback will run, not that it has.
    if (!config || !config->attributionChangedDelegate) return false;
    (void)Engine::Tasks::Run([callback = config->attributionChangedDelegate, attribution] {
        // The pointer refers to the task's own copy and is valid during the callback; no
        // attribution arrives as null.
        callback(attribution ? &*attribution : nullptr);
    });
    return true;
}

void AdjustStandIn::Reset() {
    Engine::Task<void> last;
    {
        std::lock_guard lock(S().gate);
        last = S().lastWrite;
    }
    // Waits with the gate free, so that earlier lines are in the file before the state is cleared
    // and other callers are not blocked meanwhile.
    if (last.IsValid()) last.Wait();
    std::lock_guard lock(S().gate);
    // An invalid task makes the next Record start a new chain.
    S().lastWrite = {};
    S().script = Script{};
    S().calls.clear();
    S().config.reset();
}

}  // namespace Vendor::Adjust
