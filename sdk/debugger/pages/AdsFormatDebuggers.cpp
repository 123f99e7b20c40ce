/*
 * Builds and refreshes the banner, interstitial and rewarded-video sections of the ads page.
 * Constructors take the adapters from the ads manager; Show then wraps the virtual ShowAd in a
 * foldout, where labels get closures that read an adapter live and buttons start a show. Button
 * references are kept so that Refresh can update their colour, text and interactivity. A missing
 * controller or adapter leaves null members, and the section then adds fewer rows or none. Show
 * outcomes come back through static callbacks that log and open a popup.
 */
#include "sdk/debugger/pages/AdsFormatDebuggers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/ZantryAds.h"
#include "sdk/ads/banner/Banner.h"
#include "sdk/ads/banner/BannerController.h"
#include "sdk/ads/conditions/IAdDisplayConditions.h"
#include "sdk/ads/conditions/InterstitialReplaceRewardedController.h"
#include "sdk/ads/contract/Extensions.h"
#include "sdk/ads/controllers/InterstitialController.h"
#include "sdk/ads/controllers/RewardedVideoController.h"
#include "sdk/ads/formats/IInterstitialAdapter.h"
#include "sdk/ads/formats/IRewardedVideoAdapter.h"
#include "sdk/ads/manager/AdsManager.h"
#include "engine/core/Debug.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/startup/ZantryMoxel.h"
#include "sdk/startup/logging/LoggerSettingsManager.h"

namespace Zantry::Moxel::Debugger {

using Internal::Ads::AdLoadingState;
using Internal::Ads::AdsManager;
using Internal::Ads::Extensions;
using Internal::Ads::IAdAdapter;
using Internal::Ads::ZantryAds;
using Internal::Ads::ZantryErrorAdInfo;

namespace {
std::string Fixed3(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    return buffer;
}

// The closure shares ownership of the adapter and reads it at each call, not here. The adapter
// must not be null; callers test it before they add rows.
TextFunc Getter(std::shared_ptr<IAdAdapter> adapter, std::string (*read)(const IAdAdapter&)) {
    return [adapter = std::move(adapter), read] { return read(*adapter); };
}

std::string ReadState(const IAdAdapter& a) {
    return AdDebugTexts::StateName(a.GetState());
}
std::string ReadLoadingTime(const IAdAdapter& a) {
    return AdDebugTexts::LoadingTime(a.GetLoadingTime().TotalSeconds());
}
std::string ReadNetwork(const IAdAdapter& a) {
    return a.GetNetworkName();
}
std::string ReadCpm(const IAdAdapter& a) {
    return AdDebugTexts::Cpm(a.GetRevenue());
}
std::string ReadLastError(const IAdAdapter& a) {
    return AdDebugTexts::LastError(a.GetLastError());
}
}  // namespace

// ---- texts ----

std::string AdDebugTexts::StateName(AdLoadingState state) {
    switch (state) {
        case AdLoadingState::NotInitialized: return "NotInitialized";
        case AdLoadingState::Initialized: return "Initialized";
        case AdLoadingState::Loading: return "Loading";
        case AdLoadingState::Loaded: return "Loaded";
        case AdLoadingState::Failed: return "Failed";
    }
    // The switch has no default, so a value outside the named states ends up here and prints as
    // its number.
    return std::to_string(static_cast<int>(state));
}

// Prints two decimals and then trims: 2.5 gives "2.5s", 3 gives "3s" and 0.126 gives "0.13s".
std::string AdDebugTexts::LoadingTime(double totalSeconds) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", totalSeconds);
    std::string text = buffer;
    // "0.##": at most two decimals, none when whole.
    while (text.back() == '0') text.pop_back();
    // The dot ends the zero trimming, so zeros of the whole part survive: "10.00" shrinks to "10."
    // and then to "10".
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.001 prints as "-0.00" and trims down to "-0".
    if (text == "-0") text = "0";
    return text + "s";
}

// A revenue of 0.01234 shows here as "12.340", while Revenue shows it as "0.012".
std::string AdDebugTexts::Cpm(std::optional<double> revenue) {
    return revenue ? Fixed3(*revenue * 1000) : "N/A";
}

std::string AdDebugTexts::Revenue(std::optional<double> revenue) {
    return revenue ? Fixed3(*revenue) : "N/A";
}

std::string AdDebugTexts::LastError(const std::optional<ZantryErrorAdInfo>& error) {
    if (!error) return "-";
    std::string text = std::to_string(error->ErrorCode) + ": " + error->ErrorMessage;
    // Code 3 with "No fill" and network code 204 with "Empty" give "3: No fill (204: Empty)". With
    // an empty network message the network code is left out too.
    if (!error->AdNetworkErrorMessage.empty())
        text += " (" + std::to_string(error->AdNetworkErrorCode) + ": " +
                error->AdNetworkErrorMessage + ")";
    return text;
}

std::string AdDebugTexts::Invariant(float value) {
    char buffer[32];
    // to_chars ignores the locale, so the separator is a dot on every device. It writes no
    // terminator, hence the string is built up to the returned end.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

Engine::Color AdDebugTexts::Availability(bool enabled) {
    return enabled ? Engine::Color(0, 1, 0, 1) : Engine::Color(1, 0, 0, 1);
}

// ---- base ----

void BaseAdDebugger::Show(Screen& screen) {
    // The foldout is handled here so that ShowAd overrides add only rows. It opens even when
    // ShowAd adds nothing, so the title is still there.
    screen.OpenFoldout(_title, true);
    ShowAd(screen);
    screen.CloseFoldout();
}

void BaseAdDebugger::ShowAd(Screen& screen) {
    if (!BaseAd) return;
    screen.Label("State", Getter(BaseAd, &ReadState));
    // Tested once, while the section is built. An ad initialized later changes the live state
    // label, but the rows below appear only when the section is shown again.
    if (BaseAd->GetState() == AdLoadingState::NotInitialized) return;
    screen.Label("Loading Time", Getter(BaseAd, &ReadLoadingTime));
    screen.Label("Network", Getter(BaseAd, &ReadNetwork));
    screen.Label("Last Error", Getter(BaseAd, &ReadLastError));
}

// ---- full-screen ----

void FullscreenAdDebugger::DisplayPopup(const std::string& message) {
    // The engine's log keeps what the popup said, for runs nobody watches.
    Engine::Debug::Log("[AdsDebugScreen] Popup: " + message);
    // Qualified because plain DisplayPopup would name this method and recurse.
    Debugger::DisplayPopup(message);
}

// Redirects the screen's parent to the row while build runs, so ordinary Label and Button calls
// land in it. build runs before this returns, which lets callers capture locals by reference.
void FullscreenAdDebugger::HorizontalRow(Screen& screen, const std::string& name,
                                         const std::function<void()>& build) {
    Engine::Transform* parent = screen.Parent();
    auto* row = Engine::UI::RectTransform::Create(name, parent);
    row->transform()->SetLocalScale(Engine::Vector3::one());
    auto* layout = row->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
    layout->spacing = 8;
    layout->childControlWidth = true;
    layout->childForceExpandWidth = true;
    layout->childControlHeight = true;
    // The row folds with its section like any widget.
    screen.Assign(row->gameObject()->AddComponent<Widget>());
    screen.SetParent(row->transform());
    build();
    // Without this, later widgets would land inside the row. The screen's own transform is handed
    // back as null, not as an explicit parent.
    screen.SetParent(parent == screen.transform() ? nullptr : parent);
    // The widgets share the row's width equally instead of each taking a full row's.
    for (int i = 0; i < row->transform()->childCount(); ++i) {
        Engine::GameObject* child = row->transform()->GetChild(i)->gameObject();
        auto* element = child->GetComponent<Engine::UI::LayoutElement>();
        if (!element) element = child->AddComponent<Engine::UI::LayoutElement>();
        // With no preferred width, the widget's own size stops counting and equal flexible widths
        // split the space: two children in a row 408 wide, with 8 spacing, get 200 each.
        element->preferredWidth = 0;
        element->flexibleWidth = 1;
    }
}

// The closure updates _lastTime through this, so the section has to outlive the row.
void FullscreenAdDebugger::PauseTimeRow(Screen& screen) {
    if (Engine::Application::identifier() !=
        ::Zantry::Moxel::Internal::LoggerSettingsManager::SdkTestApplicationIdentifier)
        return;
    screen.CopyToClipboard("Debug Engine pause time", [this] {
        const int now = static_cast<int>(Engine::Time::time());
        // The interval is BaseAdDebugger's 5, not the screen's 0.5. The test is strict: after 12
        // the text stays "12" through 17 and changes at 18, however often the getter runs.
        if (now > _lastTime + TIME_REFRESH_INTERVAL) _lastTime = now;
        return std::to_string(_lastTime);
    });
}

void FullscreenAdDebugger::SingleAdRows(Screen& screen, const std::shared_ptr<IAdAdapter>& adapter) {
    screen.Label("Loading time", Getter(adapter, &ReadLoadingTime));
    screen.Label("Network", Getter(adapter, &ReadNetwork));
    screen.Label("CPM", Getter(adapter, &ReadCpm));
    screen.Label("Last Error", Getter(adapter, &ReadLastError));
}

// The two times share one row, while the errors, whose text can be long, get a row each.
void FullscreenAdDebugger::LoadingTimesRow(Screen& screen, const std::string& name,
                                           const std::shared_ptr<IAdAdapter>& first,
                                           const std::shared_ptr<IAdAdapter>& second) {
    HorizontalRow(screen, name, [&] {
        screen.Label("Loading time (1)", Getter(first, &ReadLoadingTime));
        screen.Label("Loading time (2)", Getter(second, &ReadLoadingTime));
    });
    screen.Label("Last Error (1)", Getter(first, &ReadLastError));
    screen.Label("Last Error (2)", Getter(second, &ReadLastError));
}

// Revenue is shown as is, not times 1000 as in the CPM row; without one the text ends in "N/A".
std::string FullscreenAdDebugger::AdButtonText(const IAdAdapter& adapter) {
    return adapter.GetNetworkName() + " - " + AdDebugTexts::Revenue(adapter.GetRevenue());
}

void FullscreenAdDebugger::RefreshAdButton(DebugButtonWithInputField* button,
                                           const IAdAdapter* adapter) {
    if (!button || !adapter) return;
    const AdLoadingState state = adapter->GetState();
    if (button->_button) {
        button->_button->SetInteractable(state == AdLoadingState::Loaded);
        // The cast gives null for a missing graphic or one that isn't an Image; the button then
        // keeps its colour but still gets its interactivity and text.
        if (auto* image = dynamic_cast<Engine::UI::Image*>(button->_button->targetGraphic.Get()))
            image->color = Extensions::ToColor(state);
    }
    if (button->_buttonText) button->_buttonText->text = AdButtonText(*adapter);
}

void FullscreenAdDebugger::RefreshMainButton(DebugButtonWithInputField* button, bool enabled) {
    if (!button || !button->_button) return;
    button->_button->SetInteractable(enabled);
    if (auto* image = dynamic_cast<Engine::UI::Image*>(button->_button->targetGraphic.Get()))
        image->color = AdDebugTexts::Availability(enabled);
}

// ---- banner ----

namespace {
// The cast to Banner is only a test; the pointer returned is the controller's own adapter. On
// null, BannerDebugger shows just the native height.
std::shared_ptr<IAdAdapter> BannerOf(const AdsManager& manager) {
    const auto& controller = manager.GetBannerController();
    if (!controller) return nullptr;
    // Only the format object of the ads core; a mediation's own banner has none of its rows.
    auto banner = std::dynamic_pointer_cast<Internal::Ads::Banner>(controller->BannerAdapter());
    return banner ? std::static_pointer_cast<IAdAdapter>(controller->BannerAdapter()) : nullptr;
}
}  // namespace

BannerDebugger::BannerDebugger(const AdsManager& adsManager)
    : BaseAdDebugger(BannerOf(adsManager), "Banner") {}

void BannerDebugger::ShowAd(Screen& screen) {
    BaseAdDebugger::ShowAd(screen);
    // Sits outside the base method's early returns, so the height is shown even with no adapter or
    // an uninitialized one.
    screen.Label("Native Height (dp)",
                 [] { return AdDebugTexts::Invariant(ZantryMoxel::GetNativeBannerHeightInDp()); });
}

// ---- interstitial ----

InterstitialDebugger::InterstitialDebugger(const AdsManager& adsManager)
    : FullscreenAdDebugger(nullptr, "Interstitial") {
    // The base class was given null because the adapters are only fetched here. Without a
    // controller they stay null and ShowAd adds nothing.
    if (const auto& controller = adsManager.GetInterstitialController()) {
        _firstInterstitial = controller->InterstitialAdapter();
        _secondInterstitial = controller->SecondInterstitialAdapter();
        _adDisplayConditions = controller->GetAdDisplayConditions();
    }
    BaseAd = _firstInterstitial;
}

// Static, so a show that ends after the section is gone still has a function to call.
void InterstitialDebugger::OnShown(bool shown) {
    DisplayPopup(std::string("The interstitial callback has been called. Shown: ") +
                 (shown ? "True" : "False"));
}

void InterstitialDebugger::ShowAd(Screen& screen) {
    if (!_firstInterstitial) return;
    PauseTimeRow(screen);
    // The local copy lets the label closures own the conditions instead of reaching through this.
    // It may be null, which gives empty texts.
    auto conditions = _adDisplayConditions;
    // Read once while building, unlike the status and time below, which are getters.
    screen.Label(conditions ? conditions->GetInterstitialConditionString() : std::string());
    if (DebugTextPair* legend = screen.Label(INTERSTITIAL_ADS_CONDITION); legend && legend->_key) {
        // The legend has no value: it takes the whole row and shrinks to fit it.
        if (auto* rt = legend->_key->GetComponent<Engine::UI::RectTransform>())
            rt->SetAnchors({0, 0}, {1, 1});
        legend->_key->resizeTextForBestFit = true;
        legend->_key->resizeTextMinSize = 14;
        // Best fit may shrink the text to 14 but won't grow it past its normal size.
        legend->_key->resizeTextMaxSize = legend->_key->fontSize;
    }
    screen.Label(
        [conditions] {
            return conditions ? conditions->GetInterstitialConditionStatusString() : std::string();
        },
        [conditions] {
            return conditions ? conditions->GetInterstitialConditionTimeString() : std::string();
        },
        false);
    if (!_secondInterstitial) {
        SingleAdRows(screen, _firstInterstitial);
    } else {
        LoadingTimesRow(screen, "FSLoadingHorizontalLayout", _firstInterstitial,
                        _secondInterstitial);
        HorizontalRow(screen, "FSHorizontalLayout", [&] {
            auto first = _firstInterstitial, second = _secondInterstitial;
            _firstButton = screen.Button(AdButtonText(*first),
                                         [first] { first->Show(&OnShown, FS_TAG); });
            _secondButton = screen.Button(AdButtonText(*second),
                                          [second] { second->Show(&OnShown, FS_TAG); });
        });
    }
    // The second argument sets the two main buttons apart: false here, true for the one that
    // ignores conditions.
    _mainButton = screen.Button("Show Interstitial",
                                [] { ZantryMoxel::ShowInterstitial(&OnShown, false, FS_TAG); });
    _mainForceButton = screen.Button("Show Interstitial (ignore conditions)", [] {
        ZantryMoxel::ShowInterstitial(&OnShown, true, FS_TAG);
    });
}

void InterstitialDebugger::Refresh(Screen&) {
    if (_secondInterstitial) {
        RefreshAdButton(_firstButton.Get(), _firstInterstitial.get());
        RefreshAdButton(_secondButton.Get(), _secondInterstitial.get());
    }
    // One flag drives both main buttons, so their colours match whatever the conditions row says.
    // Buttons that were not built are skipped by the helper.
    const bool loaded = ZantryAds::Interstitial::IsLoaded();
    RefreshMainButton(_mainButton.Get(), loaded);
    RefreshMainButton(_mainForceButton.Get(), loaded);
}

// ---- rewarded video ----

RewardedVideoDebugger::RewardedVideoDebugger(const AdsManager& adsManager)
    : FullscreenAdDebugger(nullptr, "Rewarded Video") {
    if (const auto& controller = adsManager.GetRewardedVideoController()) {
        _firstRewardedVideo = controller->RewardedVideoAdapter();
        _secondRewardedVideo = controller->SecondRewardedVideoAdapter();
    }
    // Taken at construction and not updated later. Without a replace controller it stays empty,
    // and ShowAd leaves out its two rows.
    if (const auto& replace = adsManager.ReplaceRewardedController())
        _rvFsConfig = replace->Config();
    BaseAd = _firstRewardedVideo;
}

void RewardedVideoDebugger::OnRewarded(bool rewarded) {
    DisplayPopup(std::string("The rewarded video callback has been called. Rewarded: ") +
                 (rewarded ? "True" : "False") + ".");
}

void RewardedVideoDebugger::ShowAd(Screen& screen) {
    if (!_firstRewardedVideo) return;
    PauseTimeRow(screen);
    // A second adapter switches the layout to paired rows, with a button for each adapter that
    // calls it directly instead of going through ZantryMoxel.
    if (!_secondRewardedVideo) {
        SingleAdRows(screen, _firstRewardedVideo);
    } else {
        LoadingTimesRow(screen, "rvLoadingHorizontalLayout", _firstRewardedVideo,
                        _secondRewardedVideo);
        HorizontalRow(screen, "rvHorizontalLayout", [&] {
            auto first = _firstRewardedVideo, second = _secondRewardedVideo;
            // "Default" lasts until Refresh, where RefreshAdButton writes the network and revenue
            // over it.
            _firstShowButton = screen.Button("Default", [first] { first->Show(&OnRewarded, RV_TAG); });
            _secondShowButton = screen.Button(AdButtonText(*second),
                                              [second] { second->Show(&OnRewarded, RV_TAG); });
        });
    }
    if (_rvFsConfig) {
        screen.CopyToClipboard("EnableReplaceRewardedOnCpm",
                               _rvFsConfig->EnableReplaceRewardedOnCpm ? "True" : "False");
        screen.CopyToClipboard("EnableReplaceRewardedIfNotLoaded",
                               _rvFsConfig->EnableReplaceRewardedIfNotLoaded ? "True" : "False");
    }
    _mainShowButton = screen.Button("Show RewardedVideo",
                                    [] { ZantryMoxel::ShowRewardedVideo(&OnRewarded, RV_TAG); });
    _mainTriggerButton = screen.Button("Trigger & Show RewardedVideo", [] {
        // Reports the button as shown before requesting the video; the button above only makes the
        // request.
        ZantryMoxel::OnRewardedVideoButtonShown(RV_TAG);
        ZantryMoxel::ShowRewardedVideo(&OnRewarded, RV_TAG);
    });
}

void RewardedVideoDebugger::Refresh(Screen&) {
    if (!_firstRewardedVideo) return;
    if (_secondRewardedVideo) {
        RefreshAdButton(_firstShowButton.Get(), _firstRewardedVideo.get());
        RefreshAdButton(_secondShowButton.Get(), _secondRewardedVideo.get());
    }
    // Both follow overall availability, not the state of one adapter, so they don't have to agree
    // with the per-adapter buttons.
    const bool available = ZantryAds::RewardedVideo::IsAvailable();
    RefreshMainButton(_mainShowButton.Get(), available);
    RefreshMainButton(_mainTriggerButton.Get(), available);
}

}  // namespace Zantry::Moxel::Debugger
