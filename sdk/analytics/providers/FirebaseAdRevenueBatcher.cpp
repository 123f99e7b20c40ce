/*
 * Sums small ad revenues in memory under one key per format, or one shared key, and reports when a
 * sum reaches the threshold for the country. Add reads the current config, takes threshold and
 * event name from FindRule or the defaults, updates the sum under mutex_, then hands the main
 * thread an action that stores it. Load has to run before the first Add for earlier sums to count,
 * because Add's write replaces the stored text with the in-memory sum. The queued actions hold the
 * batcher's address, so it has to outlive them.
 */
#include "sdk/analytics/providers/FirebaseAdRevenueBatcher.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "engine/storage/CultureInfo.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/NumberFormat.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
const char* FormatName(ImpressionAdUnitFormat format) {
    switch (format) {
        case ImpressionAdUnitFormat::RewardedVideo:
            return "RewardedVideo";
        case ImpressionAdUnitFormat::Interstitial:
            return "Interstitial";
        case ImpressionAdUnitFormat::Banner:
            return "Banner";
    }
    // A value outside the three cases gives null, which KeyOf turns into the shared key.
    return nullptr;
}

bool EqualsIgnoreCase(const std::string& a, const std::string& b) {
    // The size check keeps std::equal from reading past the end of b, and the casts are needed
    // because tolower is undefined for negative char values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool IsBlank(const std::string& s) {
    // all_of is true for an empty range, so a key with no stored text counts as blank too.
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return std::isspace(static_cast<unsigned char>(c)); });
}

std::string F4(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.4f", v);
    return buffer;
}

const std::vector<std::string>& AllKeys() {
    // Has to list each key KeyOf can give: a format missing here would be stored by Add but not
    // read back by Load.
    static const std::vector<std::string> keys = {
        FirebaseAdRevenueBatcher::kPendingKey,
        FirebaseAdRevenueBatcher::KeyOf(ImpressionAdUnitFormat::RewardedVideo),
        FirebaseAdRevenueBatcher::KeyOf(ImpressionAdUnitFormat::Interstitial),
        FirebaseAdRevenueBatcher::KeyOf(ImpressionAdUnitFormat::Banner)};
    return keys;
}
}  // namespace

FirebaseAdRevenueBatcher::Store FirebaseAdRevenueBatcher::Store::KeyValueStore() {
    return {[](const std::string& key) { return Engine::PlayerPrefs::GetString(key); },
            [](const std::string& key, const std::string& value) {
                Engine::PlayerPrefs::SetString(key, value);
            },
            [] { Engine::PlayerPrefs::Save(); }};
}

FirebaseAdRevenueBatcher::FirebaseAdRevenueBatcher(ConfigSupplier config, Store store,
                                                   MainThreadRunner mainThread)
    : config_(std::move(config)), store_(std::move(store)), mainThread_(std::move(mainThread)) {
    if (!mainThread_)
        mainThread_ = [](std::function<void()> action) {
            Utils::EngineThreadExecutor::SafeExecute(std::move(action));
        };
}

std::string FirebaseAdRevenueBatcher::KeyOf(std::optional<ImpressionAdUnitFormat> format) {
    const char* name = format ? FormatName(*format) : nullptr;
    return name ? std::string(kPendingKey) + "." + name : std::string(kPendingKey);
}

void FirebaseAdRevenueBatcher::Load() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (_loaded) return;
    _loaded = true;
    for (const auto& key : AllKeys()) {
        const std::string text = store_.get ? store_.get(key) : std::string();
        if (IsBlank(text)) continue;
        // Text that does not parse is skipped and leaves the key without an entry, which PendingOf
        // reports as 0.
        if (const auto value = Engine::NumberFormat::ParseDouble(text)) _pending[key] += *value;
    }
}

// Takes mutex_ itself, so it must not be called with the lock held. The lookup uses find so that
// asking for an unknown key adds no entry.
double FirebaseAdRevenueBatcher::PendingOf(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto it = _pending.find(key);
    return it == _pending.end() ? 0.0 : it->second;
}

// Call with mutex_ held. The result points into _countryItems and stays valid only until a changed
// customEvents text rebuilds that list.
const FirebaseAdRevenueEventCountryItem* FirebaseAdRevenueBatcher::FindRule(
    const FirebaseAdRevenueEventConfig& config, const std::string& country) {
    if (!_parsedCustomEvents || *_parsedCustomEvents != config.customEvents) {
        // Remembered before parsing, so invalid text is parsed and warned about once rather than
        // on each Add.
        _parsedCustomEvents = config.customEvents;
        _countryItems.clear();
        if (!IsBlank(config.customEvents)) {
            Engine::JsonReadResult result;
            const auto parsed = Engine::JsonUtility::FromJson<FirebaseAdRevenueEventCountryConfig>(
                config.customEvents, &result);
            if (parsed)
                _countryItems = parsed->items;
            else
                AnalyticsLogger::Main().WarnTag(
                    TAG, "Ignoring the country rules, customEvents is not valid JSON: " +
                             result.ErrorText());
        }
    }
    if (country.empty()) return nullptr;
    // The first item that lists the country wins, so the order of the items matters when a country
    // appears twice.
    for (const auto& item : _countryItems)
        for (const auto& c : item.countries)
            if (EqualsIgnoreCase(c, country)) return &item;
    return nullptr;
}

// On Disabled both out parameters stay untouched; Pending sets eventName only, and Send sets total
// as well.
FirebaseAdRevenueBatcher::Result FirebaseAdRevenueBatcher::Add(
    double revenue, const std::string& country, std::optional<ImpressionAdUnitFormat> format,
    std::string& eventName, double& total) {
    const auto config = config_ ? config_() : std::nullopt;
    if (!config || !config->enabled) return Result::Disabled;
    const std::string key =
        config->aggregateRevenueByFormat && format ? KeyOf(format) : std::string(kPendingKey);
    bool reached = false;
    std::string line;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const auto* rule = FindRule(*config, country);
        // A negative rule threshold means the default one, yet the rule's name still applies: with
        // -1 and a default of 0.01, a revenue of 0.02 is sent under the rule's own name. Zero is a
        // real threshold.
        const double threshold = rule && rule->threshold >= 0
                                     ? static_cast<double>(rule->threshold)
                                     : static_cast<double>(config->defaultRevenueThreshold);
        eventName = rule && !rule->event_name.empty()   ? rule->event_name
                    : !config->defaultEventName.empty() ? config->defaultEventName
                                                        : "ad_revenue";
        const double newTotal = _pending[key] + revenue;
        reached = newTotal >= threshold;
        if (reached) {
            total = newTotal;
            // The whole sum is handed over, including the excess: 0.008 + 0.003 gives a total of
            // 0.011, and the next sum starts at 0, not at 0.001.
            _pending[key] = 0;
        } else {
            _pending[key] = newTotal;
        }
        line = eventName + ": " + F4(newTotal) + (reached ? " >= " : " < ") + F4(threshold) +
               " (country '" + country + "'), " + (reached ? "sending" : "waiting");
    }
    AnalyticsLogger::Main().DebugTag(TAG, line);
    // Runs after the lock is released, because the runner may execute the action at once and
    // PendingOf locks the same non-recursive mutex.
    mainThread_([this, key, reached] {
        if (!store_.set) return;
        // The sum is read when the action runs, not when it is queued, so a delayed action stores
        // the newest amount instead of an outdated one.
        const double pending = PendingOf(key);
        store_.set(key, Engine::NumberFormat::ToString(pending, "R",
                                                       Engine::CultureInfo::InvariantCulture()));
        if (reached && store_.flush) store_.flush();
    });
    return reached ? Result::Send : Result::Pending;
}

}  // namespace Zantry::Moxel::Internal::Analytics
