#include "sdk/debugger/pages/AttributionDebugScreens.h"

#include <memory>

#include "sdk/analytics/attribution/AttributionServices.h"
#include "sdk/analytics/attribution/CampaignSegmentationConfig.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/utils/StringExtension.h"

namespace Zantry::Moxel::Debugger::Attribution {

namespace {
using namespace Internal::Attribution;
using Core::ZantryMoxelServices;
using Core::Utils::StringExtension;

template <class T>
std::shared_ptr<T> Service() {
    std::shared_ptr<T> service;
    ZantryMoxelServices::TryGet(service);
    return service;
}

// Every row of both pages: text and value in title case.
void LabelTitleCase(Screen& screen, const std::string& text, const std::string& value) {
    screen.Label(StringExtension::ToTitleCase(text), StringExtension::ToTitleCase(value));
}

void LabelTitleCase(Screen& screen, const std::string& text, bool value) {
    LabelTitleCase(screen, text, std::string(value ? "True" : "False"));
}

void LabelTitleCase(Screen& screen, const std::string& text, int value) {
    LabelTitleCase(screen, text, std::to_string(value));
}

std::string Hours(int hours) {
    return std::to_string(hours) + " hours";
}
}  // namespace

void AttributionDebugScreen::OnEnable() {
    Rebuild();
}

void AttributionDebugScreen::Rebuild() {
    ClearDisplay();
    const auto segmentation = Service<ICampaignSegmentationService>();
    const auto attribution = Service<ICampaignAttributionService>();
    const auto paying = Service<IPayingUserProvider>();
    const auto& config = CampaignSegmentationConfig::GetConfig();
    const std::string campaign = attribution ? attribution->Campaign() : std::string();
    std::string reason;
    const SegmentType base = config.GetSegment(campaign, reason);

    OpenFoldout("Campaign Segmentation", true);
    LabelTitleCase(*this, "Feature active", config.isActive);
    LabelTitleCase(*this, "Has Captured Campaign", attribution && attribution->HasBeenCaptured());
    LabelTitleCase(*this, "Campaign", campaign.empty() ? "No campaign captured" : campaign);
    LabelTitleCase(*this, "Base segment", std::string(SegmentName(base)));
    LabelTitleCase(*this, "Final segment",
                   std::string(SegmentName(segmentation ? segmentation->GetUserSegment()
                                                        : SegmentType::Invalid)));
    LabelTitleCase(*this, "Match reason", reason);
    LabelTitleCase(*this, "Is paying user", paying && paying->IsPayingUser());
    CloseFoldout();

    OpenFoldout("Overrides", true);
    LabelTitleCase(*this, "Has segment override", attribution && attribution->HasSegmentOverride());
    LabelTitleCase(*this, "Segment override",
                   std::string(SegmentName(attribution ? attribution->SegmentOverride()
                                                       : SegmentType::Invalid)));
    const auto set = [this, attribution](const char* text, SegmentType segment) {
        Button(StringExtension::ToTitleCase(text), [this, attribution, segment] {
            if (attribution) attribution->SetSegmentOverride(segment);
            Rebuild();
        });
    };
    set("Set IAA", SegmentType::IAA);
    set("Set IAP", SegmentType::IAP);
    set("Set Blended", SegmentType::Blended);
    Button(StringExtension::ToTitleCase("Clear override"), [this, attribution] {
        if (attribution) attribution->ClearSegmentOverride();
        Rebuild();
    });
    CloseFoldout();
}

void AttributionAdsDebugScreen::OnEnable() {
    Rebuild();
}

void AttributionAdsDebugScreen::Rebuild() {
    ClearDisplay();
    const auto segmentation = Service<ICampaignSegmentationService>();
    const auto timing = Service<IAttributionTimingService>();
    const auto ads = Service<IAdsCampaignSegmentationService>();
    const auto level = Service<ICurrentLevelProvider>();
    const auto& config = CampaignSegmentationConfig::GetConfig();
    const auto& adsConfig = Ads::AdsCampaignSegmentationConfig::GetConfig();
    const SegmentType s = segmentation ? segmentation->GetUserSegment() : SegmentType::Invalid;
    const int hours = timing ? timing->CalculateHoursSinceFirstLaunch() : 0;
    const int grace = adsConfig.GetGracePeriodHours(s);
    const int start = adsConfig.GetFsStartLevel(s);
    const int current = level ? level->GetCurrentLevel() : 0;

    OpenFoldout("Config", true);
    LabelTitleCase(*this, "Feature active", config.isActive && adsConfig.isActive);
    LabelTitleCase(*this, "Blended start level", adsConfig.GetFsStartLevel(SegmentType::Blended));
    LabelTitleCase(*this, "IAA start level", adsConfig.GetFsStartLevel(SegmentType::IAA));
    LabelTitleCase(*this, "IAP start level", adsConfig.GetFsStartLevel(SegmentType::IAP));
    LabelTitleCase(*this, "Blended grace period",
                   Hours(adsConfig.GetGracePeriodHours(SegmentType::Blended)));
    LabelTitleCase(*this, "IAA Grace period", Hours(adsConfig.GetGracePeriodHours(SegmentType::IAA)));
    LabelTitleCase(*this, "IAP grace period", Hours(adsConfig.GetGracePeriodHours(SegmentType::IAP)));
    CloseFoldout();

    OpenFoldout("Values", true);
    LabelTitleCase(*this, "Time since first launch", Hours(hours));
    LabelTitleCase(*this, "Current grace period", Hours(grace));
    LabelTitleCase(*this, "Grace period gate active", grace >= 0);
    LabelTitleCase(*this, "Is within grace", grace >= hours);
    LabelTitleCase(*this, "Current level", current);
    LabelTitleCase(*this, "Current level gate", start);
    LabelTitleCase(*this, "Level gate active", start >= 0);
    LabelTitleCase(*this, "Is after start level", current >= start);
    LabelTitleCase(*this, "Should show FS ad", ads && ads->ShouldShowFullscreenAd());
    CloseFoldout();

    OpenFoldout("Overrides", true);
    const auto setHoursAgo = [this, timing](const std::string& text, int hoursAgo) {
        Button(StringExtension::ToTitleCase(text), [this, timing, hoursAgo] {
            if (timing) timing->SetInstallTimeOverride(hoursAgo);
            Rebuild();
        });
    };
    setHoursAgo("Set fresh install time", 0);
    const std::pair<const char*, SegmentType> pasts[] = {{"Set past blended grace", SegmentType::Blended},
                                                         {"Set past IAA grace", SegmentType::IAA},
                                                         {"Set past IAP grace", SegmentType::IAP}};
    for (const auto& [text, segment] : pasts) {
        const int segmentGrace = adsConfig.GetGracePeriodHours(segment);
        if (segmentGrace >= 0) setHoursAgo(text, segmentGrace + 1);
    }
    ButtonWithIntegerInput(StringExtension::ToTitleCase("Set custom grace"), 0,
                           [this, timing](int hoursAgo) {
                               if (timing) timing->SetInstallTimeOverride(hoursAgo);
                               Rebuild();
                           });
    Button(StringExtension::ToTitleCase("Clear grace override"), [this, timing] {
        if (timing) timing->ClearInstallTimeOverride();
        Rebuild();
    });
    CloseFoldout();
}

}  // namespace Zantry::Moxel::Debugger::Attribution
