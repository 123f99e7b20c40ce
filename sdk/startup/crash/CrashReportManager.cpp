/*
 * Picks one crash reporter and forwards calls to it. Initialize builds and configures the
 * candidates; a stored choice wins if its reporter is still configured, otherwise a draw weighted
 * by the candidates' percentages decides and is stored. The manager keeps only the chosen
 * provider, and the others are destroyed during selection.
 */
#include "sdk/startup/crash/CrashReportManager.h"

#include <set>

#include "engine/core/Random.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/startup/crash/CrashReportLogger.h"
#include "sdk/startup/crash/firebase/FirebaseCrashlyticsProvider.h"

namespace Zantry::Moxel::CrashReport {

namespace {
using Engine::PlayerPrefs;

Core::Diagnostics::LogCategory& L() {
    return CrashReportLogger::Main();
}
}  // namespace

std::vector<CrashReportManager::ProviderFactory> CrashReportManager::DefaultProviders() {
    return {[] { return std::make_unique<Firebase::FirebaseCrashlyticsProvider>(); }};
}

CrashReportManager::CrashReportManager()
    : CrashReportManager(DefaultProviders(),
                         [](float total) { return Engine::Random::Range(0.0f, total); }) {}

CrashReportManager::CrashReportManager(std::vector<ProviderFactory> providers, Draw draw)
    : providerFactories_(std::move(providers)), draw_(std::move(draw)) {}

void CrashReportManager::Initialize(const CrashReportManagerParameters& parameters) {
    // The old key is only removed; its value is not carried over to the V2 key.
    if (PlayerPrefs::HasKey(PLAYER_PREF_CRASH_REPORTER_V1))
        PlayerPrefs::DeleteKey(PLAYER_PREF_CRASH_REPORTER_V1);
    // Must be set before the selection, which configures the providers from it.
    zantrySettings_ = parameters.ZantrySettings;
    crashReporter_ = SelectCrashReporter();
    if (crashReporter_) crashReporter_->Initialize(parameters.AnalyticsConsentEvent);
}

std::unique_ptr<ICrashlyticsProvider> CrashReportManager::SelectCrashReporter() {
    // Bounds are running totals, not single shares: 30 and then 70 give bounds of 30 and 100.
    struct Bucket {
        float upperBound;
        ICrashlyticsProvider* provider;
    };
    // Owns the candidates. The buckets and the unsized list point at the same objects, which stay
    // in place when their unique_ptr moves.
    std::vector<std::unique_ptr<ICrashlyticsProvider>> configured;
    std::vector<Bucket> buckets;
    std::vector<ICrashlyticsProvider*> unsized;
    std::set<CrashReporter> seen;
    float total = 0;
    crashReporterPercentages_.clear();

    const ZantrySettings fallbackSettings;
    const ZantrySettings& settings = zantrySettings_ ? *zantrySettings_ : fallbackSettings;
    for (const auto& factory : providerFactories_) {
        std::unique_ptr<ICrashlyticsProvider> provider = factory ? factory() : nullptr;
        if (!provider) continue;
        // Settings go in before the share is read, so a provider can take its percentage from
        // them.
        provider->Configure(settings);
        const CrashReporter type = provider->CrashReporterType();
        const float percentage = provider->UserPercentage();
        const std::string name = CrashReporterName(type);
        // Exactly 0 disables a provider, while a negative value means it has no share of its own.
        // Disabled ones leave before the duplicate check, so they do not use up their type.
        if (percentage == 0) {
            L().InfoTagFormat(TAG,
                              "The crash reporter '{0}' is disabled (because percentage == {1})",
                              {name, percentage});
            continue;
        }
        if (!seen.insert(type).second) {
            L().WarnTag(TAG,
                        "More than one crash reporter '" + name + "' is defined, only one is kept");
            continue;
        }
        L().InfoTag(TAG, "Crash reporter '" + name + "' configured");
        if (percentage >= 0) {
            total += percentage;
            buckets.push_back({total, provider.get()});
            crashReporterPercentages_[type] = percentage;
        } else {
            unsized.push_back(provider.get());
        }
        configured.push_back(std::move(provider));
    }

    // Unsized providers split what is left evenly: with 30 taken, one gets 70 and two get 35 each.
    if (total <= 100) {
        if (!unsized.empty()) {
            const float share = (100 - total) / static_cast<float>(unsized.size());
            for (auto* provider : unsized) {
                total += share;
                buckets.push_back({total, provider});
                crashReporterPercentages_[provider->CrashReporterType()] = share;
            }
        }
    } else {
        // Unsized providers get no bucket here, but they stay configured, so a stored choice can
        // still select them.
        L().WarnTag(TAG,
                    "The cumulative percentage of all the crash reporters exceeds 100%, please "
                    "fix it in the ZM settings or in ZantryOrvel");
    }

    // Moves the provider out and leaves a null entry behind, so the list must not be walked again
    // afterwards; callers return at once.
    auto take = [&configured](ICrashlyticsProvider* chosen) {
        for (auto& p : configured)
            if (p.get() == chosen) return std::move(p);
        return std::unique_ptr<ICrashlyticsProvider>();
    };

    // A stored choice ignores the percentages, so changed shares do not move a player whose
    // reporter is still configured.
    const std::string cached = PlayerPrefs::GetString(PLAYER_PREF_CRASH_REPORTER_V2, "");
    if (!cached.empty()) {
        const std::optional<CrashReporter> known = ParseCrashReporter(cached);
        if (!known) {
            L().WarnTag(TAG, "Used a crash reporter that is not used anymore '" + cached + "'");
            // Only an unknown name is deleted. A known but unconfigured one stays until a draw
            // overwrites it.
            PlayerPrefs::DeleteKey(PLAYER_PREF_CRASH_REPORTER_V2);
        } else {
            for (auto& p : configured)
                if (p->CrashReporterType() == *known) {
                    L().InfoTag(TAG, "Crash reporter used: '" + cached + "' (from cache)");
                    return take(p.get());
                }
            L().WarnTag(TAG, "The crash reporter '" + cached +
                                 "' should be used but it is not configured (is it disabled?)");
        }
    }

    if (!buckets.empty()) {
        // The range is the real total, so shares above 100 still weigh in proportion: 120 and 40
        // give 75% and 25%.
        const float r = draw_ ? draw_(total) : 0.0f;
        // Rounding can leave the draw a hair above the last bound: the last bucket takes it.
        const Bucket* chosen = &buckets.back();
        // The first bound not below the draw wins: with bounds 30 and 100, a draw of 30 takes the
        // first and 30.5 the second.
        for (const auto& b : buckets)
            if (b.upperBound >= r) {
                chosen = &b;
                break;
            }
        const std::string name = CrashReporterName(chosen->provider->CrashReporterType());
        PlayerPrefs::SetString(PLAYER_PREF_CRASH_REPORTER_V2, name);
        L().InfoTag(TAG, "Crash reporter used: '" + name + "' (randomly picked up)");
        return take(chosen->provider);
    }

    L().WarnTag(TAG, "No crash reporter loaded");
    return nullptr;
}

CrashReporter CrashReportManager::GetCrashReporter() const {
    return crashReporter_ ? crashReporter_->CrashReporterType() : CrashReporter::None;
}

// Writes the stored choice and leaves the running reporter alone. If that reporter is not
// configured at the next selection, a warning and a new draw follow.
void CrashReportManager::ForceCrashReporter(CrashReporter reporter) {
    const std::string name = CrashReporterName(reporter);
    PlayerPrefs::SetString(PLAYER_PREF_CRASH_REPORTER_V2, name);
    L().InfoTag(TAG, "Crash reporter forced to: '" + name + "'");
}

// Answers from the shares worked out during selection, whichever reporter won; disabled or unknown
// types give 0.
float CrashReportManager::GetUserPercentage(CrashReporter reporter) const {
    auto it = crashReporterPercentages_.find(reporter);
    return it == crashReporterPercentages_.end() ? 0.0f : it->second;
}

void CrashReportManager::LogLevelStart(const std::string& level) {
    if (crashReporter_) crashReporter_->LogLevelStart(level);
}

void CrashReportManager::LogLevelFinish(const std::string& level) {
    if (crashReporter_) crashReporter_->LogLevelFinish(level);
}

void CrashReportManager::LogException(const std::exception& exception) {
    if (crashReporter_) crashReporter_->LogException(exception);
}

void CrashReportManager::SetCustomData(const std::string& key, const std::string& value) {
    // Both checks come before the reporter check, so a refusal is logged even when no reporter is
    // loaded.
    if (key.empty()) {
        L().InfoTag(TAG, "Can not send a null or empty key on a custom data");
        return;
    }
    if (value.empty()) {
        L().InfoTag(TAG,
                    "Can not send a null or empty value as a custom data (key: '" + key + "')");
        return;
    }
    if (crashReporter_) crashReporter_->SetCustomData(key, value);
}

void CrashReportManager::Log(const std::string& message) {
    if (crashReporter_) crashReporter_->Log(message);
}

void CrashReportManager::LogAdEvent(const std::string& eventName, const AdEventParams& params) {
    if (crashReporter_) crashReporter_->LogAdEvent(eventName, params);
}

void CrashReportManager::SetUserId(const std::string& userId) {
    if (crashReporter_) crashReporter_->SetUserId(userId);
}

void CrashReportManager::SetUserProfile(const std::string& profile) {
    if (crashReporter_) crashReporter_->SetUserProfile(profile);
}

}  // namespace Zantry::Moxel::CrashReport
