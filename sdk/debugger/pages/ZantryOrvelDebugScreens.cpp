/*
 * Draws the debug pages for the remote configuration: a home page with status sections, a readable
 * dump of the configuration items and a one-line footer. The home page first fills itself from
 * local state, then asks DebugZOManager for the debug configurations and rebuilds its rows when
 * the answer or the error arrives. Refresh results come in through a subscription held while the
 * page is enabled; a successful one waits as pending until the user applies it. Sections are
 * cleared and drawn again from the managers' current state, so a change in state usually ends in
 * Reload. The text methods only map codes to wording and keep no state.
 */
#include "sdk/debugger/pages/ZantryOrvelDebugScreens.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop

#include <cstdio>
#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/storage/Record.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/analytics/hub/RsConfigStatusExtensions.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/utils/StringExtension.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/pages/DebugZOManager.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/remoteconfig/backend/HurlicAccount.h"
#include "sdk/startup/remoteconfig/backend/HurlicHttpConfigFetcher.h"
#include "sdk/startup/remoteconfig/backend/HurlicTransportDecision.h"
#include "sdk/startup/remoteconfig/backend/HurlicTypes.h"
#include "sdk/startup/remoteconfig/backend/StickyDeviceId.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPersistentData.h"
#include "sdk/startup/remoteconfig/cache/ZantryOrvelPrebuiltData.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelConfigApplier.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelInitAnalyticsInfo.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"
#include "sdk/startup/remoteconfig/refresh/ZantryOrvelRefreshController.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Debugger {

namespace {

namespace ZO = Internal::ZantryOrvel;
using ZO::DebugZOManager;
using ZO::HurlicTransportDecision;
using ZO::ZantryOrvelManager;
using ZO::ZantryOrvelPersistentData;

// Stands for a missing value on screen. Rows that can be copied pass the raw value separately, so
// the dash does not reach the clipboard.
constexpr const char* kDash = "—";

auto& Log() { return Core::ZantryMoxelLogger::Debugger(); }

std::string OrDash(const std::string& value) { return value.empty() ? kDash : value; }
// An absent value and an empty one look the same on the page.
std::string OrDash(const std::optional<std::string>& value) { return OrDash(value.value_or("")); }

std::string Join(const std::vector<std::string>& values) {
    std::string text;
    // The separator is added only once there is text, so {"a", "b"} gives "a, b" with no comma in
    // front, and an empty list gives an empty string.
    for (const auto& v : values) text += (text.empty() ? "" : ", ") + v;
    return text;
}

const char* YesNo(bool value) { return value ? "Yes" : "No"; }
const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Read again on each call, so a rebuild can show a record that an earlier draw did not have.
// Without an applier the result is empty, which the sections treat as init still pending.
std::optional<ZO::ZantryOrvelInitAnalyticsInfoLog> InitRecord() {
    auto applier = ZantryOrvelManager::Applier();
    if (!applier) return std::nullopt;
    return applier->LastInitInfo();
}

bool HasStoredConfig() {
    auto stored = ZantryOrvelPersistentData::SavedConfig();
    // A stored but empty string counts as no configuration.
    return stored && !stored->empty();
}

// "0.##": at most two decimals, no trailing zeros.
std::string TwoDecimals(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    // The number always has a decimal point here, and the stripping of zeros stops at it. So
    // 100.00 becomes "100." and then "100", 1.50 becomes "1.5", and the zeros of a whole number
    // survive.
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

std::string SyncResultName(ZO::HurlicSyncResult result) {
    // Every value other than Restored reads as Synced, so a new enumerator would need its own case
    // here.
    return result == ZO::HurlicSyncResult::Restored ? "Restored" : "Synced";
}

}  // namespace

bool ZantryOrvelDebugScreen::CanDisplay() {
    // The page is offered only when settings exist and have remote configuration switched on;
    // missing settings hide it.
    auto settings = ZantrySettings::Get();
    return settings && settings->UseRemoteConfig();
}

// --- Texts ---------------------------------------------------------------------------

std::string ZantryOrvelHomeDebugScreen::ResponseName(int64_t httpCode) {
    // The values -1 and 0 are not HTTP statuses but mark a timeout and a server that could not be
    // reached. A code not listed gives an empty name, so 500 shows as "500 - " in the init
    // section.
    switch (httpCode) {
        case -1: return "ZantryOrvel Timeout";
        case 0: return "Couldn't reach server (bad url?)";
        case 200: return "Success";
        case 204: return "No configuration for this app";
        case 403: return "Unauthorized";
        case 404: return "Not found";
        case 422: return "Unprocessable Entity";
        default: return "";
    }
}

std::string ZantryOrvelHomeDebugScreen::SourceText(const ZO::ZantryOrvelInitAnalyticsInfoLog& record,
                                                   bool prebuiltUsed) {
    // The order decides the answer. The ETag flag comes first, then a plain 200, and whatever is
    // left must have come from local data. A 404 with no prebuilt configuration in use therefore
    // reads "Cache".
    if (record.infos.ConfigFrom304) return "Cache (unchanged — ETag hit)";
    if (record.infos.HttpResponseCode == 200) return "Network (fresh)";
    return prebuiltUsed ? "Prebuilt seed" : "Cache";
}

std::string ZantryOrvelHomeDebugScreen::DecisionText(HurlicTransportDecision decision) {
    // There is no default case, so a compiler with switch warnings on can point out an enumerator
    // that has no text. At run time such a value falls through to its number.
    switch (decision) {
        case HurlicTransportDecision::Undecided: return "No fetch resolved yet this session";
        case HurlicTransportDecision::Selected: return "Flag on, endpoint valid, both ids present";
        case HurlicTransportDecision::NoParameters:
            return "Simulation or sandbox URL — not built from parameters";
        case HurlicTransportDecision::Disabled:
            return "Remote flag off (HurlicTransportConfiguration.enabled)";
        case HurlicTransportDecision::NotConfigured:
            return "Flag on, but this build supplied no endpoint or key";
        case HurlicTransportDecision::InsecureEndpoint:
            return "Endpoint is not https — refused, never upgraded";
        case HurlicTransportDecision::MalformedEndpoint: return "Endpoint is not a valid absolute URL";
        case HurlicTransportDecision::NoDeviceId: return "No sticky device id yet";
        case HurlicTransportDecision::NoSeedId: return "No seed id yet";
        case HurlicTransportDecision::AwaitingCredentialAfterSignOut:
            return "Signed out — waiting for NotifyHurlicSignedIn";
        case HurlicTransportDecision::ForcedDirectLocally: return "Forced to direct ZO on this device";
        case HurlicTransportDecision::InitSyncInFlight:
            return "Init's Hurlic request is still out — this refresh waited on direct ZO";
    }
    return std::to_string(static_cast<int>(decision));
}

std::string ZantryOrvelHomeDebugScreen::RotationText(int rotation) {
    // The caller casts the rotation enumeration to int, so these numbers must stay in step with
    // its values. An unlisted number is shown as it is.
    switch (rotation) {
        case 0: return "Not rotated this session";
        case 1: return "Rotated after a privacy deletion";
        case 2: return "NOT rotated: no identity service — Hurlic stays denied";
        case 3: return "NOT rotated: identity threw — Hurlic stays denied";
        case 4: return "NOT rotated: this build has no sticky id source";
        case 5: return "NOT rotated: asked off the main thread";
        default: return std::to_string(rotation);
    }
}

std::string ZantryOrvelHomeDebugScreen::TransportText(HurlicTransportDecision decision,
                                                      bool fellBack) {
    // The fallback flag counts only when Hurlic was selected. Disabled with the flag set still
    // reads "Direct ZO", while Selected with it set tells that the HTTP attempt failed.
    if (decision != HurlicTransportDecision::Selected) return "Direct ZO";
    return fellBack ? "Direct ZO (Hurlic HTTP selected, then failed)" : "Hurlic (HTTP)";
}

std::string ZantryOrvelHomeDebugScreen::ApplyOutcomeText(ZO::ApplyOutcome outcome) {
    switch (outcome) {
        case ZO::ApplyOutcome::Applied: return "Applied";
        case ZO::ApplyOutcome::Superseded: return "Superseded (newer result pending)";
        case ZO::ApplyOutcome::AlreadyApplied: return "Already applied";
        case ZO::ApplyOutcome::PartiallyApplied: return "Partially applied";
    }
    // Reached only by a value without a case above, which is then shown as a number.
    return std::to_string(static_cast<int>(outcome));
}

std::string ZantryOrvelHomeDebugScreen::RefreshStatusText(const ZO::RemoteConfigRefreshResult& result) {
    switch (result.Status()) {
        case ZO::RefreshStatus::Success:
            // Whether something changed and how many types changed are asked separately; the count
            // is printed only when there is a change.
            return result.HasAnythingChanged()
                       ? "Success — " + std::to_string(result.ChangedTypes().size()) +
                             " type(s) changed"
                       : "Success — no changes";
        case ZO::RefreshStatus::Error: {
            // Binding to a const reference keeps the message alive for the next line even if the
            // call returns a temporary. An absent or empty message is shown as "unknown".
            const auto& message = result.ErrorMessage();
            return "Error — " + (message && !message->empty() ? *message : std::string("unknown"));
        }
        case ZO::RefreshStatus::Throttled: return "Throttled (cooldown active)";
        case ZO::RefreshStatus::NoOp: return "No-Op (kill-switch active)";
    }
    return std::to_string(static_cast<int>(result.Status()));
}

void ZantryOrvelHomeDebugScreen::OnNewTimeout(const std::string& text) {
    // Leaving the field empty is not an error, so it changes nothing and logs nothing.
    if (text.empty()) return;
    size_t used = 0;
    long long value = 0;
    bool ok = false;
    try {
        value = std::stoll(text, &used, 10);
        // The whole text must be a number that fits an int. "500ms" is refused because parsing
        // stops after 3 of 5 characters, and "3000000000" because it exceeds 2147483647 although
        // it fits the wider type.
        ok = used == text.size() && value >= std::numeric_limits<int>::min() &&
             value <= std::numeric_limits<int>::max();
    } catch (const std::exception&) {
        // The conversion throws both for text without a leading number and for a value too large
        // for long long; both end in the same logged message.
        ok = false;
    }
    if (!ok) {
        Log().ErrorTag(TAG, "Can't convert " + text + " to a valid timeout.");
        return;
    }
    ZO::DebugZOLocalTimeout::SetLocalTimeout(static_cast<int>(value));
}

// --- Life cycle -------------------------------------------------------------------------

void ZantryOrvelHomeDebugScreen::Awake() {
    if (_homeRoot) SetParent(_homeRoot->transform());
}

void ZantryOrvelHomeDebugScreen::Start() {
    // Retry runs the whole of Load again, which hides the error and redraws the local rows before
    // asking once more.
    if (_retryButton) _retryButton->onClick.AddListener([this] { Load(); });
    Load();
}

// The subscription follows the enabled state, so a refresh that finishes while the page is
// disabled does not reach OnRefreshResult.
void ZantryOrvelHomeDebugScreen::OnEnable() { Subscribe(); }
void ZantryOrvelHomeDebugScreen::OnDisable() { Unsubscribe(); }

// The callbacks given out by Load hold the same flag through a shared copy. Clearing it makes a
// late answer do nothing instead of touching a destroyed page. Unsubscribing again after OnDisable
// is harmless, because it checks its own flag.
void ZantryOrvelHomeDebugScreen::OnDestroy() {
    *_alive = false;
    Unsubscribe();
}

void ZantryOrvelHomeDebugScreen::OnScreenShow() { RefreshWidgets(); }

void ZantryOrvelHomeDebugScreen::Subscribe() {
    // Guards against a second registration, which could handle each refresh twice.
    if (_subscribed) return;
    _subscribed = true;
    // The page's address is the key under which the handler can be found again, since a lambda
    // cannot be compared with another.
    ZantryMoxel::AddOnRemoteConfigRefreshed(ZantryMoxel::RefreshHandler::Keyed(
        this, [this](const ZantryMoxel::RefreshResult& result) { OnRefreshResult(result); }));
}

void ZantryOrvelHomeDebugScreen::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    // Only the key matters for the removal, so the handler passed with it is empty.
    ZantryMoxel::RemoveOnRemoteConfigRefreshed(
        ZantryMoxel::RefreshHandler::Keyed(this, [](const ZantryMoxel::RefreshResult&) {}));
}

void ZantryOrvelHomeDebugScreen::SetLoadingLayout(bool loading) {
    _loading = loading;
    if (_loadingRoot) _loadingRoot->SetActive(loading);
    if (!_homeRoot) return;
    // The original place is recorded once and every later layout is computed from it. Measuring it
    // again on each call would add up the shifts, and the rows would creep down the page.
    if (!_homeRootPlaced) {
        _homeRootPosition = _homeRoot->anchoredPosition();
        _homeRootSize = _homeRoot->sizeDelta();
        _homeRootPlaced = true;
    }
    // The error display takes the strip's place, so the rows stay below it.
    const bool strip = loading || (_errorDisplay && _errorDisplay->activeSelf());
    const float half = LoadingStripHeight / 2;
    // Moving down by half the strip and shrinking by all of it keeps the bottom edge where it was
    // when the pivot is central. With a strip of 60, a root at y 0 and height 400 goes to y -30
    // and height 340: the top drops from 200 to 140 and the bottom stays at -200.
    _homeRoot->SetAnchoredPosition({_homeRootPosition.x, _homeRootPosition.y - (strip ? half : 0)});
    _homeRoot->SetSizeDelta({_homeRootSize.x, _homeRootSize.y - (strip ? LoadingStripHeight : 0)});
}

void ZantryOrvelHomeDebugScreen::Load() {
    // Local rows are drawn before the request goes out, so the page has content while the loading
    // strip is visible and also if no answer comes.
    SetLoadingLayout(true);
    if (_normalDisplay) _normalDisplay->SetActive(true);
    if (_headerRoot) _headerRoot->SetActive(true);
    if (_errorDisplay) _errorDisplay->SetActive(false);
    ClearDisplay();
    ShowFallbackInformation();
    // The callbacks copy the shared flag and test it before using this, as the answer may arrive
    // after the page is gone.
    auto alive = _alive;
    DebugZOManager::LoadDebugConfigurations(
        [this, alive] {
            if (*alive) OnLoadSucceeded();
        },
        [this, alive](const std::string& message) {
            if (*alive) OnLoadFailed(message);
        });
}

void ZantryOrvelHomeDebugScreen::OnLoadSucceeded() {
    SetLoadingLayout(false);
    // From now on Reload redraws from what is loaded and does not send the request again.
    _loaded = true;
    // This method also serves Reload, so a new draft is made on each redraw after a refresh, not
    // only after the first load.
    DebugZOManager::NewDebugDraftConfiguration();
    // Removes the rows Load drew while waiting; otherwise the sections would appear twice.
    ClearDisplay();
    OpenFoldout("ZantryOrvel Debug", true);
    auto picker = [this](const char* label, bool usable, Engine::Ref<Screen> screen) {
        // The screen is captured by value because the click comes long after this helper has
        // returned. With no screen assigned the click does nothing.
        auto* button = Button(label, [screen] {
            if (screen) Debugger::Show(screen.Get());
        });
        // A picker with nothing to pick stays visible but cannot be pressed, so the tester sees
        // that the list is empty.
        if (button && button->_button) button->_button->SetInteractable(usable);
    };
    picker("A/B Tests", !DebugZOManager::GetDebugAbTests().empty(), _abTestScreen);
    picker("Segments", !DebugZOManager::GetDebugSegments().empty(), _segmentsScreen);
    picker("Sandbox", !DebugZOManager::GetDebugSandboxes().empty(), _sandboxScreen);
    CloseFoldout();
    ShowCurrentConfiguration(true);
    // Without an init record there is no request to describe, and the transport section is left
    // out with it. The failure path draws the transport section regardless, since it may help to
    // explain the failure.
    if (InitRecord()) {
        ShowInitRequest();
        ShowConfigTransport();
    }
    ShowMidSessionRefresh();
}

void ZantryOrvelHomeDebugScreen::OnLoadFailed(const std::string& message) {
    if (_normalDisplay) _normalDisplay->SetActive(false);
    // Must come before SetLoadingLayout(false), which looks at whether the error display is
    // active. In the other order the rows would move up into the space the error needs.
    if (_errorDisplay) _errorDisplay->SetActive(true);
    SetLoadingLayout(false);
    if (_errorLabel) _errorLabel->text = message;
    ClearDisplay();
    // Still useful without the debug configurations, as these rows need only local state and show
    // ids instead of names.
    ShowFallbackInformation();
    ShowConfigTransport();
    ShowMidSessionRefresh();
}

void ZantryOrvelHomeDebugScreen::Reload() {
    // After a successful load the lists are at hand, so a redraw is enough. Before one, or after a
    // failure, the request is made again.
    if (_loaded) {
        OnLoadSucceeded();
    } else {
        Load();
    }
}

// --- Sections ---------------------------------------------------------------------------

void ZantryOrvelHomeDebugScreen::ShowFallbackInformation() {
    const auto record = InitRecord();
    const bool prebuilt = ZantryOrvelManager::PrebuiltConfigUsedThisSession();
    OpenFoldout("Init Request", true);
    std::string source;
    // The cases run from most to least known: a finished init names its own source, then a
    // prebuilt configuration in use, then nothing stored at all. What remains is a stored
    // configuration with init still running, shown as "Cache (init pending)".
    if (record) {
        source = SourceText(*record, prebuilt);
    } else if (prebuilt) {
        source = "Prebuilt seed (init pending)";
    } else if (!HasStoredConfig()) {
        source = "No config — no network, no cache, no embedded config";
    } else {
        source = "Cache (init pending)";
    }
    Label("Applied config source", source);
    Label("Timeout used", std::to_string(ZantryOrvelManager::CurrentTimeoutInMilliseconds()) + "ms");
    Label("Has Cache", YesNo(HasStoredConfig()));
    Label("Has Embedded Config", YesNo(prebuilt));
    if (record) {
        Label("No network at init", TrueFalse(record->infos.NoNetworkAtInit));
        Label("Ms until init callback",
              record->infos.MsUntilInitCallback
                  ? std::to_string(*record->infos.MsUntilInitCallback) + "ms"
                  : kDash);
    }
    if (prebuilt) {
        // The asset may be missing even though the session used it, and then the three rows are
        // left out. A negative age means unknown and reads "N/A".
        if (auto document = ZO::ZantryOrvelPrebuiltData::GetAsAsset()) {
            Label("Prebuilt config used", "Yes");
            Label("Prebuilt config age", document->AgeDays() < 0
                                             ? std::string("N/A")
                                             : std::to_string(document->AgeDays()) + " days");
            Label("Prebuilt server", document->IsFromProduction() ? "production" : "non-production");
        }
    }
    CopyToClipboard("Copy URL", ZantryOrvelPersistentData::SavedURL().value_or(""));
    CloseFoldout();
    // Load calls this method before it sends its request, so an exception leaving here would stop
    // the request from going out. It is logged instead, and the page goes on without these rows.
    try {
        ShowCurrentConfiguration(false);
    } catch (const std::exception& e) {
        Log().ErrorTag(TAG, std::string("ShowCurrentConfigFromLocalState failed: ") + e.what());
    }
}

// The flag tells whether the debug lists are available. With them, tests and segments are shown by
// name; without them, by the raw ids.
void ZantryOrvelHomeDebugScreen::ShowCurrentConfiguration(bool loaded) {
    OpenFoldout("Current configuration", true);
    const auto abIds = ZantryOrvelManager::GetAbTestUuidsAsList();
    const auto segmentIds = ZantryOrvelManager::GetSegmentationUuidsAsList();
    auto has = [](const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    };
    std::string abTests, segments;
    if (loaded) {
        std::vector<std::string> names;
        // Walks the debug list and keeps the entries whose id is active, so the names follow that
        // list's order and an active id it does not contain is not shown. With active ids t1 and
        // t9 and only t1 in the list, one name appears.
        for (const auto& t : DebugZOManager::GetDebugAbTests())
            if (has(abIds, t.Id)) names.push_back(t.Name);
        abTests = Join(names);
        names.clear();
        for (const auto& s : DebugZOManager::GetDebugSegments())
            if (has(segmentIds, s.Id)) names.push_back(s.Name);
        segments = Join(names);
    } else {
        abTests = Join(abIds);
        segments = Join(segmentIds);
    }
    auto row = [this](const char* label, const std::string& value) {
        // The first value is for the eye and may be a dash, the second is what gets copied.
        CopyToClipboard(label, OrDash(value), value);
    };
    row("ABTests", abTests);
    row("Cohorts", Join(ZantryOrvelManager::GetAbTestCohortNamesAsList()));
    row("Treatments", Join(ZantryOrvelManager::GetAbTestTreatmentUuidsAsList()));
    row("Segments", segments);
    CloseFoldout();
}

void ZantryOrvelHomeDebugScreen::ShowInitRequest() {
    const auto record = InitRecord();
    // Keeps the method usable on its own, although its caller has already checked for a record.
    if (!record) return;
    const auto& info = record->infos;
    const bool prebuilt = ZantryOrvelManager::PrebuiltConfigUsedThisSession();
    OpenFoldout("Init Request", true);
    // The record has no separate success flag here; an empty error text is what counts as success.
    Label("Request result", record->error.empty() ? "Success" : record->error);
    Label("Http Response", std::to_string(info.HttpResponseCode) + " - " + ResponseName(info.HttpResponseCode));
    // Judged by comparing the saved text with the configuration now in use, so it turns false when
    // the two differ.
    Label("Configuration was applied",
          TrueFalse(ZantryOrvelPersistentData::SavedConfig() == ZantryOrvelManager::GetRawConfiguration()));
    Label("Applied config source", SourceText(*record, prebuilt));
    // The cast drops the fraction, so 12.9 is shown as 12ms.
    Label("Download time", std::to_string(static_cast<int64_t>(info.DurationInMilliseconds)) + "ms");
    Label("Timeout used", std::to_string(ZantryOrvelManager::CurrentTimeoutInMilliseconds()) + "ms");
    Label("Has Cache", YesNo(info.HasCache));
    // The same condition that makes SourceText answer "Prebuilt seed", so these rows appear only
    // beside that source. Change the two together.
    if (prebuilt && !info.ConfigFrom304 && info.HttpResponseCode != 200) {
        const auto document = ZO::ZantryOrvelPrebuiltData::GetAsAsset();
        Label("Prebuilt config used", "Yes");
        // The test for a missing document comes first and stops the evaluation, so the age is not
        // asked of a null document.
        Label("Prebuilt config age", !document || document->AgeDays() < 0
                                         ? std::string("N/A")
                                         : std::to_string(document->AgeDays()) + " days");
        // A missing document also reads as non-production.
        Label("Prebuilt server",
              document && document->IsFromProduction() ? "production" : "non-production");
    }
    // 1536 is shown as 1.5Kb and 2048 as 2Kb.
    Label("Payload Size", TwoDecimals(static_cast<double>(info.PayloadSize) / 1024.0) + "Kb");
    Label("No network at init", TrueFalse(info.NoNetworkAtInit));
    Label("Init wait budget exceeded", TrueFalse(info.InitWaitBudgetExceeded));
    Label("ETag present", TrueFalse(info.EtagPresent));
    Label("Ms until init callback",
          info.MsUntilInitCallback ? std::to_string(*info.MsUntilInitCallback) + "ms" : kDash);
    Label("Config fetch attempt", std::to_string(info.ConfigFetchAttempt));
    using Internal::Analytics::RsConfigStatusExtensions;
    // The analytics enumerations share the client's values.
    auto apiName = [](auto value) {
        // The conversion may throw for a value it does not know. An empty text then takes its
        // place, so one odd value does not cost the rest of the section.
        try {
            return RsConfigStatusExtensions::ToApiString(value);
        } catch (const std::exception&) {
            return std::string();
        }
    };
    Label("HTTP headers status",
          apiName(static_cast<Internal::Analytics::ConfigHttpHeadersStatus>(info.ConfigHttpHeadersStatus)));
    Label("Content-Encoding",
          apiName(static_cast<Internal::Analytics::ConfigContentEncoding>(info.ContentEncoding)));
    // Timings that were not measured get no row at all, unlike the init callback time above, which
    // shows a dash.
    if (info.AppConfigTtfbMs) Label("App config TTFB", std::to_string(*info.AppConfigTtfbMs) + "ms");
    if (info.ResponseBodyReadMs)
        Label("Response body read", std::to_string(*info.ResponseBodyReadMs) + "ms");
    if (info.DeserializationTime)
        Label("Deserialization Time", std::to_string(*info.DeserializationTime) + "ms");
    // The text typed here goes to OnNewTimeout, which checks it before anything is stored.
    InputField("New Timeout", "Enter Timeout...", &ZantryOrvelHomeDebugScreen::OnNewTimeout);
    CopyToClipboard("Copy URL", ZantryOrvelPersistentData::SavedURL().value_or(""));
    CloseFoldout();
}

void ZantryOrvelHomeDebugScreen::ShowConfigTransport() {
    OpenFoldout("Config Transport", true);
    // Given as a function instead of a fixed text, so the row can ask for the current state when
    // it is drawn again.
    Label("Hurlic sign-in", [] {
        return std::string(ZantryOrvelPersistentData::AwaitingCredentialAfterSignOut()
                               ? "Signed out — waiting for NotifyHurlicSignedIn"
                               : "Signed in, or never signed out");
    });
    auto transportRows = [this](const std::string& label, HurlicTransportDecision decision,
                                bool fellBack,
                                const std::shared_ptr<ZO::HurlicHttpConfigFetcher>& fetcher) {
        Label("Transport (" + label + ")", TransportText(decision, fellBack));
        Label("Reason (" + label + ")", DecisionText(decision));
        // Transport and reason are known even when no request was made, so they come first. The
        // rows after this need a fetcher and then a response.
        if (!fetcher) return;
        // A copy, so all the rows below describe the same response even if a newer one replaces it
        // meanwhile.
        const auto diagnostics = fetcher->LastResponse();
        if (!diagnostics.HasValue()) return;
        Label("Response status (" + label + ")", ZO::ToName(diagnostics.Status));
        Label("Sync result (" + label + ")", SyncResultName(diagnostics.SyncResult));
        Label("Echoed params (" + label + ")", std::to_string(diagnostics.EchoedParameterCount));
        Label("Seed returned (" + label + ")", OrDash(diagnostics.LatestSeedId));
        CopyToClipboard("Account (" + label + ")", OrDash(diagnostics.UserId),
                        diagnostics.UserId.value_or(""));
    };
    const auto initFetcher = ZantryOrvelManager::HurlicTransport();
    // The same rows are drawn for init and for the last refresh, because the two decide on their
    // transport separately and may differ.
    transportRows("init", ZantryOrvelManager::LastTransportDecision(),
                  ZantryOrvelManager::LastTransportFellBackToDirect(), initFetcher);
    // The server's address appears only if a response exists. Ours follows right after it so that
    // the two can be compared.
    if (initFetcher && initFetcher->LastResponse().HasValue()) {
        const auto url = initFetcher->LastResponse().ZoUrl;
        CopyToClipboard("ZO URL (server)", OrDash(url), url.value_or(""));
    }
    const auto ours = ZantryOrvelManager::LastLocalZoUrl();
    CopyToClipboard("ZO URL (ours)", OrDash(ours), ours.value_or(""));
    transportRows("last refresh", ZO::ZantryOrvelRefreshController::LastTransportDecision(),
                  ZO::ZantryOrvelRefreshController::LastTransportFellBackToDirect(),
                  ZO::ZantryOrvelRefreshController::LastHurlicTransport());

    ZO::HurlicConnectionOrigin origin = ZO::HurlicConnectionOrigin::None;
    // Resolve also reports through its argument where the connection came from, so it must run
    // before the switch on the origin.
    const auto connection = ZO::HurlicConnectionSource::Resolve(origin);
    // The environment is named in the text for the asset and in the one for no connection, to show
    // which settings row to look at.
    const std::string environment =
        ZO::HurlicConnectionSource::AssetEnvironment() == ZO::HurlicEnvironment::Sandbox
            ? "Sandbox"
            : "Production";
    std::string originText;
    switch (origin) {
        case ZO::HurlicConnectionOrigin::GameSupplied:
            originText = "Supplied by the game (ZantryMoxel.SetHurlicConnection)";
            break;
        case ZO::HurlicConnectionOrigin::Asset:
            originText = "Project Settings > Zantry > Hurlic HTTP Transport, " + environment + " row";
            break;
        case ZO::HurlicConnectionOrigin::None:
            originText = "None — the " + environment +
                         " row is blank and nothing was supplied from code";
            break;
    }
    Label("Hurlic HTTP connection", originText);
    Label("Hurlic HTTP endpoint", OrDash(connection.Endpoint));
    // The key itself is not put on the page; the row tells only whether the connection is
    // complete.
    Label("Hurlic HTTP server key", connection.IsComplete() ? "set" : "missing");
    // The warning rows from here on appear only when their condition holds, so on a normal setup
    // they are absent.
    if (ZO::HurlicConnectionSource::HasDiscardedGameSuppliedConnection())
        Label("Hurlic HTTP connection warning",
              "SetHurlicConnection was called with only one of endpoint and key — discarded");

    // One function gives the shown text and the other the copied text. Both ask for the id at the
    // time of use, so an id that arrives later can still appear. The result of the call is not
    // needed: an id left empty gives a dash on screen and an empty copy.
    CopyToClipboard(
        "Device id (sticky)",
        [] {
            std::optional<std::string> id;
            ZO::StickyDeviceId::TryGet(id);
            return OrDash(id);
        },
        [] {
            std::optional<std::string> id;
            ZO::StickyDeviceId::TryGet(id);
            return id.value_or("");
        },
        false);
    // The cast matches RotationText, which works on the numbers of the enumeration.
    Label("Sticky id rotation",
          [] { return RotationText(static_cast<int>(ZO::StickyDeviceId::LastRotation())); });
    Label("Previous device id", OrDash(ZO::PreviousDeviceIdSource::Stored()));
    if (ZO::PreviousDeviceIdSource::HasRefusedZeroedValue())
        Label("Previous device id zeroed",
              "SetPreviousHurlicDeviceId was given the all-zeros advertising id — refused");
    if (ZO::PreviousDeviceIdSource::HasRefusedUnusableValue())
        Label("Previous device id kept",
              "SetPreviousHurlicDeviceId was given a value the server would drop — the usable "
              "stored one was kept");
    if (ZO::PreviousDeviceIdSource::SuppliedIdLooksUnusable())
        Label("Previous device id unusable",
              "Outside 10-128 bytes, or has spaces or control characters — the server drops an "
              "id that fails its own check, and says nothing");
    // An id equal to the device's own cannot point to an earlier account, so the row explains why
    // it is not used.
    if (ZO::PreviousDeviceIdSource::IsDroppingOurOwnStickyId())
        Label("Previous device id dropped",
              "It is this device's own sticky id — no earlier account to migrate from");
    CloseFoldout();
}

void ZantryOrvelHomeDebugScreen::ShowMidSessionRefresh() {
    OpenFoldout("Mid-Session Refresh", true);
    // Reads the member each time it is asked, which lets TriggerRefresh change the status through
    // RefreshWidgets without a rebuild.
    Label("Status", [this] { return _lastRefreshStatusText; });
    // The row is absent until something has been applied, and TriggerRefresh clears it again so
    // that an old outcome does not stand beside a new refresh.
    if (!_lastApplyOutcomeText.empty()) Label("Last apply", _lastApplyOutcomeText);
    Button("Trigger Refresh", [this] { TriggerRefresh(); });
    auto* apply = Button("Apply", [this] { ApplyPendingRefresh(); });
    // Set only while the section is built, so a change of the pending result needs a Reload before
    // the button follows it.
    if (apply && apply->_button) apply->_button->SetInteractable(_pendingRefreshResult != nullptr);
    CloseFoldout();
}

void ZantryOrvelHomeDebugScreen::TriggerRefresh() {
    // The status is set before the refresh starts. If the result came back during the call,
    // setting it afterwards would overwrite the real outcome with "Refreshing...".
    _lastRefreshStatusText = "Refreshing...";
    _lastApplyOutcomeText.clear();
    RefreshWidgets();
    ZantryMoxel::RefreshRemoteConfig();
}

void ZantryOrvelHomeDebugScreen::ApplyPendingRefresh() {
    if (!_pendingRefreshResult) return;
    // Taken out of the member before it is applied, so the same result cannot be applied twice. A
    // new result that arrives during ApplyAll is kept too, since nothing clears the member
    // afterwards.
    auto result = std::move(_pendingRefreshResult);
    _pendingRefreshResult.reset();
    _lastApplyOutcomeText = ApplyOutcomeText(result->ApplyAll());
    // Redraws the sections with the new configuration and switches Apply off, unless another
    // result is already waiting.
    Reload();
}

void ZantryOrvelHomeDebugScreen::OnRefreshResult(
    const std::shared_ptr<ZO::RemoteConfigRefreshResult>& result) {
    if (!result) return;
    _lastRefreshStatusText = RefreshStatusText(*result);
    // Only a success can be applied. Any other status also drops an earlier success, so a
    // throttled refresh after a good one leaves Apply switched off.
    if (result->Status() == ZO::RefreshStatus::Success) {
        _pendingRefreshResult = result;
    } else {
        _pendingRefreshResult.reset();
    }
    // The rebuild is what brings the new status and the state of the Apply button onto the page.
    Reload();
}

// --- Details and footer ---------------------------------------------------------------

std::string ZantryOrvelConfigurationDetailsScreen::Format(
    const std::map<std::string, std::string>& itemsJson) {
    // Static, so the patterns are compiled once, on first use. The dot does not match a line
    // break, so each field line is handled by itself, and the greedy first group splits a line at
    // its last colon.
    static const std::regex nameValue("(.*):(.*)");
    static const std::regex camelCase("([a-z])([A-Z])");
    std::string text;
    for (const auto& [className, json] : itemsJson) {
        // "Game.Ads.Banner" gives the title "Banner" and the smaller line "Game.Ads". A name
        // without a dot is all title, with the second line empty.
        const auto dot = className.rfind('.');
        const std::string last = dot == std::string::npos ? className : className.substr(dot + 1);
        const std::string rest = dot == std::string::npos ? "" : className.substr(0, dot);
        text += "\n<b><size=45>" + last + "</size></b>\n" + "<i><size=35><color=#4D4D4D>" + rest +
                "</color></size></i>\n" + "\n";
        std::string fields;
        for (char c : json) {
            // Works character by character and does not parse the JSON. Brackets, braces and
            // quotes go, and each comma starts a new indented line, inside values as well as
            // between fields.
            if (c == '[' || c == ']' || c == '{' || c == '}' || c == '"') continue;
            if (c == ',') {
                fields += "\n\t";
            } else {
                fields.push_back(c);
            }
        }
        // Gives the first field the indent that the others get after a comma.
        fields = "\t" + fields;
        fields = std::regex_replace(fields, nameValue, "$1: $2");
        // With both steps, {"levelCap":3,"isOn":true} ends as "level Cap: 3" and "is On: true" on
        // two lines. Values are split at capitals too, so this text is for reading, not for
        // copying back.
        fields = std::regex_replace(fields, camelCase, "$1 $2");
        text += fields;
    }
    return text;
}

void ZantryOrvelConfigurationDetailsScreen::Start() {
    if (copyButton) {
        copyButton->onClick.AddListener([] {
            // Copies the raw configuration, read at the moment of the click, and not the formatted
            // text on the page. With no configuration the copy is empty.
            Core::Utils::StringExtension::CopyToClipboard(
                ZantryOrvelManager::GetRawConfiguration().value_or(""));
        });
    }
    // Fills the label right away instead of waiting for the next time the page is shown.
    OnScreenShow();
}

void ZantryOrvelConfigurationDetailsScreen::OnScreenShow() {
    // Formatted anew on each show, so a configuration applied meanwhile is visible on return.
    if (configurationDetailsLabel)
        configurationDetailsLabel->text = Format(ZantryOrvelManager::GetItemsJson());
}

std::string DebugZOEnvironmentFooter::Text() {
    return Engine::EnumToString(ZantryOrvelPersistentData::SavedServer()) + " | " +
           ZantryOrvelPersistentData::SavedStatusName();
}

void DebugZOEnvironmentFooter::OnEnable() {
    // The text is set only on enabling; a change of server or status while the footer is up
    // appears the next time it is enabled.
    if (_text) _text->text = Text();
}

}  // namespace Zantry::Moxel::Debugger
