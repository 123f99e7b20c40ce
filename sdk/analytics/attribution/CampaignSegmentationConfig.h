#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Record.h"
#include "sdk/analytics/attribution/SegmentType.h"

namespace Zantry::Moxel::Internal::Attribution {

struct CampaignKeyMapping {
    std::string key;
    SegmentType segment = SegmentType::Blended;
};

struct CampaignKeysMappingData {
    std::vector<CampaignKeyMapping> mappings;
};

// Remote configuration of the segmentation: key rules (a campaign containing the key) and
// exact rules (campaign name to segment), parsed once at start-up.
struct CampaignSegmentationConfig {
    static constexpr const char* TAG = "CampaignSegmentationConfig";
    static constexpr const char* DefaultCampaignKeysJson =
        "{\"Mappings\":[{\"Key\":\"ROAS-IAP\",\"Segment\":\"IAP\"},{\"Key\":\"ROAS-IAA\","
        "\"Segment\":\"IAA\"},{\"Key\":\"ROAS-Hybrid\",\"Segment\":\"Blended\"}]}";

    bool isActive = false;
    std::string campaignKeysJson = DefaultCampaignKeysJson;
    // Empty: no exact rules.
    std::string campaignMappingsJson;
    SegmentType organicSegment = SegmentType::Blended;

    // Parsed from the two texts; never part of the configuration.
    CampaignKeysMappingData CampaignKeysData;
    std::map<std::string, SegmentType> CampaignMappings;

    // Reads the record (none when the configuration has none) and parses its rules.
    static void Init(const std::function<std::optional<CampaignSegmentationConfig>()>& read);
    // The loaded record, else one with the defaults, kept from then on.
    static CampaignSegmentationConfig& GetConfig();
    static void Reset();

    void ParseRules();
    SegmentType GetSegment(const std::string& campaign, std::string& matchReason) const;
};
ENGINE_RECORD(CampaignSegmentationConfig, isActive, campaignKeysJson, campaignMappingsJson,
              organicSegment)

namespace Ads {

// Remote configuration of the fullscreen-ad gate per segment; negative values switch a gate
// off.
struct AdsCampaignSegmentationConfig {
    bool isActive = false;
    int32_t iaaFsStartLevel = 10;
    int32_t iapFsStartLevel = -1;
    int32_t blendedFsStartLevel = -1;
    int32_t iaaGracePeriodHours = -1;
    int32_t iapGracePeriodHours = 168;
    int32_t blendedGracePeriodHours = 24;

    static void Init(const std::function<std::optional<AdsCampaignSegmentationConfig>()>& read);
    static AdsCampaignSegmentationConfig& GetConfig();
    static void Reset();

    int32_t GetFsStartLevel(SegmentType segment) const;
    int32_t GetGracePeriodHours(SegmentType segment) const;
};
ENGINE_RECORD(AdsCampaignSegmentationConfig, isActive, iaaFsStartLevel, iapFsStartLevel,
              blendedFsStartLevel, iaaGracePeriodHours, iapGracePeriodHours,
              blendedGracePeriodHours)

}  // namespace Ads

}  // namespace Zantry::Moxel::Internal::Attribution
