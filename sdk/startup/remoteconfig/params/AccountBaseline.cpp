/*
 * Lets what is reported start again after an account change: the device's values at the change are
 * kept as marks, and later reads are answered relative to them. A capture runs at once on the
 * engine's main thread, or stays owed, as a flag plus a stored word, until a queued task or a
 * later read there takes it. Reads load the stored marks once, settle an owed capture, then wrap
 * the device in a view that subtracts or hides values. Marks and the loaded flag are touched only
 * under the mutex; the pending flag is atomic because it is also set outside it.
 */
#include "sdk/startup/remoteconfig/params/AccountBaseline.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>

#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamFormat.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

bool OnParamsMainThread() {
    return !Utils::EngineThreadExecutor::IsInitialized() ||
           Utils::EngineThreadExecutor::IsMainThread();
}

namespace {

// The running session counts for the new account, so the mark is one below the device's count: 12
// gives mark 11, and the view then reports 12 - 11 = 1. A count of 0 keeps mark 0.
constexpr const char* kIncludingSession[] = {"app_open_count", "sessions_count"};
// Marked at the full count, so 40 games at the change read as 0 right after it.
constexpr const char* kFromZero[] = {"games_count", "successful_games_count"};
constexpr const char* kRestarted[] = {"app_open_count", "sessions_count", "games_count",
                                      "best_score",     "win_rate",       "level"};

struct BaselineState {
    std::recursive_mutex mutex;
    AccountBaseline::MarkMap marks;
    bool loaded = false;
    std::atomic<bool> capturePending{false};
};

BaselineState& S() {
    static BaselineState state;
    return state;
}

double MarkNumber(const AccountBaseline::MarkMap& marks, const std::string& name) {
    const auto it = marks.find(name);
    if (it == marks.end() || !it->second) return 0;
    // A missing, null or unparsable mark counts as 0, which lets the device's number through
    // unchanged in RebasedCounter.
    return ZantryOrvelParamFormat::ParseFinite(*it->second).value_or(0);
}

void LoadLocked() {
    BaselineState& s = S();
    if (s.loaded) return;
    // Set before reading, so the stored text is consulted once even when it turns out empty,
    // pending or unreadable.
    s.loaded = true;
    s.marks.clear();
    const std::string text = ZantryOrvelPersistentData::AccountBaseline().value_or("");
    if (text.empty()) return;
    if (text == AccountBaseline::Pending) {
        s.capturePending.store(true, std::memory_order_release);
        return;
    }
    try {
        const auto json = nlohmann::json::parse(text);
        if (!json.is_object()) throw std::runtime_error("the baseline is not a JSON object");
        for (const auto& [name, value] : json.items()) {
            // A null mark still makes the name restart: numbers are measured from 0 and any level
            // counts as new.
            if (value.is_null())
                s.marks[name] = std::nullopt;
            else
                s.marks[name] = value.get<std::string>();
        }
    } catch (const std::exception& e) {
        // Entries read before the failure go too, so a half-read baseline is never applied.
        s.marks.clear();
        ZantryOrvelLogger::Main().WarnTag(
            AccountBaseline::LogTag,
            std::string("Unreadable account baseline, dropping it: ") + e.what());
        ZantryOrvelPersistentData::ClearAccountBaseline();
    }
}

void TakeCaptureLocked(const IPlayerLocalFacts& device) {
    BaselineState& s = S();
    // The exchange lets one caller win: when both the queued task and a read in Marks get here for
    // the same request, the second finds false and leaves the marks alone.
    if (!s.capturePending.exchange(false, std::memory_order_acq_rel)) return;
    AccountBaseline::MarkMap marks;
    double value = 0;
    for (const char* name : kIncludingSession)
        if (device.TryGetNumber(name, value) && value >= 0)
            marks[name] = ZantryOrvelParamFormat::RoundTrip(std::max(0.0, value - 1));
    for (const char* name : kFromZero)
        if (device.TryGetNumber(name, value))
            marks[name] = ZantryOrvelParamFormat::RoundTrip(value);
    if (device.TryGetNumber("best_score", value))
        marks["best_score"] = ZantryOrvelParamFormat::RoundTrip(value);
    std::string level;
    if (device.TryGetText("level", level)) marks["level"] = level;
    s.marks = marks;
    // The queued task can get here before anything was loaded; without this the next LoadLocked
    // would clear these marks and read the store again.
    s.loaded = true;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [name, mark] : marks)
        json[name] = mark ? nlohmann::ordered_json(*mark) : nlohmann::ordered_json(nullptr);
    // Written even when no mark was found: the empty object replaces the pending word, so a later
    // load does not owe the capture again.
    ZantryOrvelPersistentData::SetAccountBaseline(json.dump());
}

// The device answered through the marks of the account it now plays.
class BaselineView final : public IPlayerLocalFacts {
public:
    BaselineView(std::shared_ptr<const IPlayerLocalFacts> device, AccountBaseline::MarkMap marks)
        : device_(std::move(device)), marks_(std::move(marks)) {}

    bool TryGetNumber(const std::string& name, double& value) const override {
        value = 0;
        if (!Restarts(name)) return device_->TryGetNumber(name, value);
        // Computed from the rebased counters, since it has no mark of its own. Device games 50
        // with mark 40 and wins 24 with mark 20 give 4 / 10 = 0.4; with no games since the change
        // there is no rate.
        if (name == "win_rate") {
            double games = 0;
            double wins = 0;
            if (!RebasedCounter("games_count", games) ||
                !RebasedCounter("successful_games_count", wins) || games <= 0)
                return false;
            value = std::min(1.0, wins / games);
            return true;
        }
        if (name == "best_score") {
            double best = 0;
            // Only a score above the mark is known to be the new account's; one equal to it is
            // still the old best and is withheld.
            if (!device_->TryGetNumber(name, best) || best <= MarkNumber(marks_, name))
                return false;
            value = best;
            return true;
        }
        if (name == "level") return false;
        return RebasedCounter(name, value);
    }

    bool TryGetText(const std::string& name, std::string& value) const override {
        value.clear();
        if (name != "level" || !Restarts(name)) return device_->TryGetText(name, value);
        std::string level;
        if (!device_->TryGetText(name, level)) return false;
        // Restarts has already found the name, so at() cannot throw here. A level equal to its
        // mark is treated as left over from before the change.
        const auto& marked = marks_.at(name);
        if (marked && *marked == level) return false;
        value = level;
        return true;
    }

    bool Restarts(const std::string& name) const {
        if (name == "win_rate")
            return marks_.count("games_count") && marks_.count("successful_games_count");
        return marks_.count(name) > 0;
    }

private:
    bool RebasedCounter(const std::string& name, double& value) const {
        double device = 0;
        if (!device_->TryGetNumber(name, device)) return false;
        const double mark = MarkNumber(marks_, name);
        // A counter below its mark must have started over on the device, so it is taken whole:
        // mark 40 and device 3 give 3, not -37.
        value = mark <= device ? device - mark : device;
        return true;
    }

    std::shared_ptr<const IPlayerLocalFacts> device_;
    AccountBaseline::MarkMap marks_;
};

}  // namespace

void AccountBaseline::Capture(std::shared_ptr<const IPlayerLocalFacts> device,
                              bool signOutHoldWasOn) {
    if (signOutHoldWasOn) return;
    if (!device) device = NoPlayerLocalFacts::Instance();
    S().capturePending.store(true, std::memory_order_release);
    const bool executor = Utils::EngineThreadExecutor::IsInitialized();
    if (executor && Utils::EngineThreadExecutor::IsMainThread()) {
        std::lock_guard lock(S().mutex);
        TakeCaptureLocked(*device);
        return;
    }
    // The stored word outlives the process: if it ends before the capture is taken, LoadLocked
    // turns the word back into the flag at the next start.
    ZantryOrvelPersistentData::SetAccountBaseline(Pending);
    if (executor)
        Utils::EngineThreadExecutor::Execute([device] {
            std::lock_guard lock(S().mutex);
            TakeCaptureLocked(*device);
        });
}

std::optional<AccountBaseline::MarkMap> AccountBaseline::Marks(
    const std::shared_ptr<const IPlayerLocalFacts>& device) {
    std::lock_guard lock(S().mutex);
    LoadLocked();
    // Elsewhere the capture stays owed and the caller gets the marks held so far.
    if (S().capturePending.load(std::memory_order_acquire) && OnParamsMainThread())
        TakeCaptureLocked(device ? *device : *NoPlayerLocalFacts::Instance());
    if (S().marks.empty()) return std::nullopt;
    return S().marks;
}

std::shared_ptr<const IPlayerLocalFacts> AccountBaseline::View(
    std::shared_ptr<const IPlayerLocalFacts> device) {
    if (!device) device = NoPlayerLocalFacts::Instance();
    auto marks = Marks(device);
    if (!marks) return device;
    return std::make_shared<const BaselineView>(std::move(device), std::move(*marks));
}

ZantryOrvelParameters AccountBaseline::Restart(
    const ZantryOrvelParameters& parameters,
    const std::shared_ptr<const IPlayerLocalFacts>& device) {
    auto marks = Marks(device);
    if (!marks) return parameters;
    const BaselineView view(device ? device : NoPlayerLocalFacts::Instance(), *marks);
    ZantryOrvelParameters out = parameters;
    for (const char* name : kRestarted) {
        if (!view.Restarts(name)) continue;
        std::optional<std::string> value;
        if (std::string(name) == "level") {
            std::string text;
            if (view.TryGetText(name, text)) value = text;
        } else {
            double number = 0;
            if (view.TryGetNumber(name, number))
                value = ZantryOrvelParamFormat::TwoDecimals(number);
        }
        const auto it = std::find_if(out.begin(), out.end(),
                                     [&](const auto& entry) { return entry.first == name; });
        // No value since the change means the entry must go, or the previous account's figure
        // would still be sent.
        if (!value) {
            if (it != out.end()) out.erase(it);
        } else if (it != out.end()) {
            it->second = *value;
        } else {
            out.emplace_back(name, *value);
        }
    }
    return out;
}

void AccountBaseline::Internal::Reset() {
    // Only memory is cleared; the stored text stays and the next Marks call reads it again.
    std::lock_guard lock(S().mutex);
    S().marks.clear();
    S().loaded = false;
    S().capturePending.store(false);
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
