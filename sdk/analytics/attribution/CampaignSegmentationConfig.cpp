/*
 * Turns configuration texts into campaign rules, keeps one loaded record of each kind, and answers
 * which segment a campaign belongs to. Init reads a record, parses its rules and stores it;
 * GetConfig returns the stored record or creates one with defaults, so it works even when Init
 * found nothing. Parse errors are logged and leave the affected rule set empty, so callers see no
 * exception from bad JSON. The slots have no lock, so calls that load, reset or create a record
 * must not overlap.
 */
#include "sdk/analytics/attribution/CampaignSegmentationConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "sdk/analytics/attribution/AttributionLogger.h"

namespace Zantry::Moxel::Internal::Attribution {

namespace {
std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // bytes above 127 can be as plain char. It works byte by byte, so multi-byte characters are
    // not folded.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A member by name, ignoring the case of the name.
const nlohmann::json* Member(const nlohmann::json& object, const std::string& name) {
    // Lets callers pass any array element: a number or string in place of a rule simply has no
    // members.
    if (!object.is_object()) return nullptr;
    const std::string wanted = Lower(name);
    // The object iterates in sorted key order, so if names differ only in case, the one with the
    // earlier capitals wins: "KEY" before "Key" before "key".
    for (auto it = object.begin(); it != object.end(); ++it)
        if (Lower(it.key()) == wanted) return &it.value();
    return nullptr;
}

// Throws when the text is not JSON or has the wrong outer shape, which ParseRules catches. Faults
// inside one entry skip just that entry.
CampaignKeysMappingData ParseKeyRules(const std::string& text) {
    const nlohmann::json doc = nlohmann::json::parse(text);
    if (!doc.is_object()) throw std::runtime_error("the key rules are not a JSON object");
    CampaignKeysMappingData data;
    const nlohmann::json* mappings = Member(doc, "Mappings");
    // A missing or null list is a valid way to say there are no rules.
    if (!mappings || mappings->is_null()) return data;
    if (!mappings->is_array()) throw std::runtime_error("Mappings is not an array");
    for (const auto& entry : *mappings) {
        const nlohmann::json* key = Member(entry, "Key");
        const nlohmann::json* segment = Member(entry, "Segment");
        // A key that is missing or not a string becomes empty. Such a rule is still stored, and
        // GetSegment passes over it.
        const std::string keyText = key && key->is_string() ? key->get<std::string>() : "";
        const std::string segmentText =
            segment && segment->is_string() ? segment->get<std::string>() : "";
        const auto parsed = ParseSegment(segmentText);
        if (!parsed) {
            AttributionLogger::Main().DebugTag(
                CampaignSegmentationConfig::TAG,
                "Invalid segment '" + segmentText + "' for campaign key '" + keyText + "'");
            continue;
        }
        data.mappings.push_back({keyText, *parsed});
    }
    return data;
}

bool ContainsIgnoringCase(const std::string& text, const std::string& part) {
    return Lower(text).find(Lower(part)) != std::string::npos;
}

// The slot is allocated once and never deleted, so it stays usable while other static objects are
// being destroyed at exit.
std::unique_ptr<CampaignSegmentationConfig>& Loaded() {
    static auto* config = new std::unique_ptr<CampaignSegmentationConfig>();
    return *config;
}
std::unique_ptr<Ads::AdsCampaignSegmentationConfig>& LoadedAds() {
    static auto* config = new std::unique_ptr<Ads::AdsCampaignSegmentationConfig>();
    return *config;
}
}  // namespace

void CampaignSegmentationConfig::Init(
    const std::function<std::optional<CampaignSegmentationConfig>()>& read) {
    auto& log = AttributionLogger::Main();
    // An empty reader is treated like a configuration without a record.
    std::optional<CampaignSegmentationConfig> record = read ? read() : std::nullopt;
    if (!record) {
        log.ErrorTag(TAG, "No campaign segmentation config found");
        // Leaves the slot as it was: an earlier record stays loaded, and otherwise GetConfig
        // creates the default one.
        return;
    }
    record->ParseRules();
    Loaded() = std::make_unique<CampaignSegmentationConfig>(std::move(*record));
}

// Rebuilds both rule sets from their texts, so it must run again after either text changes. The
// sets are handled separately, and a failure in one does not affect the other.
void CampaignSegmentationConfig::ParseRules() {
    auto& log = AttributionLogger::Main();
    CampaignKeysData = {};
    if (campaignKeysJson.empty()) {
        log.InfoTag(TAG, "No campaign keys JSON found (this is OK if using exact mappings)");
    } else {
        try {
            CampaignKeysData = ParseKeyRules(campaignKeysJson);
        } catch (const std::exception& e) {
            log.ExceptionTag(e, TAG, "Failed to parse campaign keys JSON");
            CampaignKeysData = {};
        }
    }

    CampaignMappings.clear();
    if (!campaignMappingsJson.empty()) {
        try {
            const nlohmann::json doc = nlohmann::json::parse(campaignMappingsJson);
            if (!doc.is_object()) throw std::runtime_error("the mappings are not a JSON object");
            // Filled on the side and moved in only when the whole text has been read, so an error
            // midway leaves no partial set.
            std::map<std::string, SegmentType> table;
            for (auto it = doc.begin(); it != doc.end(); ++it) {
                // Throws on a value that is not a string, which drops the whole set:
                // {"a":"IAA","b":1} yields no mappings. An unknown segment name skips only its own
                // entry.
                const std::string name = it.value().get<std::string>();
                const auto segment = ParseSegment(name);
                if (!segment) {
                    log.DebugTag(TAG,
                                 "Invalid segment '" + name + "' for campaign '" + it.key() + "'");
                    continue;
                }
                table[it.key()] = *segment;
            }
            CampaignMappings = std::move(table);
            log.DebugTag(TAG, "Loaded " + std::to_string(CampaignMappings.size()) +
                                  " exact campaign mappings");
        } catch (const std::exception& e) {
            log.ExceptionTag(e, TAG, "Failed to parse campaign mappings JSON");
            CampaignMappings.clear();
        }
    }
    log.DebugTag(TAG, std::string("Config loaded - Active: ") + (isActive ? "True" : "False") +
                          ", " + "Exact Mappings: " + std::to_string(CampaignMappings.size()) +
                          ", " + "Key Rules: " + std::to_string(CampaignKeysData.mappings.size()));
}

// The reference lasts until Reset or the next successful Init replaces the record, so it should
// not be kept across them.
CampaignSegmentationConfig& CampaignSegmentationConfig::GetConfig() {
    if (!Loaded()) {
        Loaded() = std::make_unique<CampaignSegmentationConfig>();
        // A fresh record has only the default texts; without this step its key rules would be
        // empty.
        Loaded()->ParseRules();
    }
    return *Loaded();
}

void CampaignSegmentationConfig::Reset() {
    Loaded().reset();
}

// The first step that applies decides, and matchReason is set on every path. Segmentation being
// active is not checked here; that is left to the caller.
SegmentType CampaignSegmentationConfig::GetSegment(const std::string& campaign,
                                                   std::string& matchReason) const {
    auto& log = AttributionLogger::Main();
    if (campaign.empty() || campaign == "organic") {
        matchReason = "organic";
        log.DebugTag(TAG,
                     std::string("Campaign is organic -> Segment: ") + SegmentName(organicSegment));
        return organicSegment;
    }
    // Exact names are case-sensitive, unlike keys, and come first so that one campaign can be
    // exempted from a broader key rule.
    if (const auto it = CampaignMappings.find(campaign); it != CampaignMappings.end()) {
        matchReason = "exact_match";
        log.DebugTag(
            TAG, "Campaign '" + campaign + "' exact match -> Segment: " + SegmentName(it->second));
        return it->second;
    }
    for (const auto& rule : CampaignKeysData.mappings) {
        // An empty key would be found in every campaign, so it is skipped. Rules are tried in
        // listed order: with the defaults, "ROAS-IAA-ROAS-IAP" gives IAP because that rule is
        // listed first.
        if (rule.key.empty() || !ContainsIgnoringCase(campaign, rule.key)) continue;
        matchReason = "key:" + rule.key;
        log.DebugTag(TAG, "Campaign '" + campaign + "' matched key '" + rule.key +
                              "' -> Segment: " + SegmentName(rule.segment));
        return rule.segment;
    }
    matchReason = "no_match";
    log.WarnTag(TAG, "Campaign '" + campaign + "' has no match -> Default to Blended");
    return SegmentType::Blended;
}

namespace Ads {

void AdsCampaignSegmentationConfig::Init(
    const std::function<std::optional<AdsCampaignSegmentationConfig>()>& read) {
    std::optional<AdsCampaignSegmentationConfig> record = read ? read() : std::nullopt;
    if (!record) {
        AttributionLogger::Main().ErrorTag("AdsCampaignSegmentationConfig",
                                           "No ads campaign segmentation config found");
        return;
    }
    // Holds plain numbers only, so there is no parsing step before it is stored.
    LoadedAds() = std::make_unique<AdsCampaignSegmentationConfig>(*record);
}

AdsCampaignSegmentationConfig& AdsCampaignSegmentationConfig::GetConfig() {
    if (!LoadedAds()) LoadedAds() = std::make_unique<AdsCampaignSegmentationConfig>();
    return *LoadedAds();
}

void AdsCampaignSegmentationConfig::Reset() {
    LoadedAds().reset();
}

int32_t AdsCampaignSegmentationConfig::GetFsStartLevel(SegmentType segment) const {
    if (segment == SegmentType::IAP) return iapFsStartLevel;
    if (segment == SegmentType::IAA) return iaaFsStartLevel;
    // Invalid also ends up here and is handled as Blended.
    return blendedFsStartLevel;
}

// Follows the same choice as GetFsStartLevel. By default IAP waits 168 hours, Blended 24, and IAA
// has -1, meaning no wait.
int32_t AdsCampaignSegmentationConfig::GetGracePeriodHours(SegmentType segment) const {
    if (segment == SegmentType::IAP) return iapGracePeriodHours;
    if (segment == SegmentType::IAA) return iaaGracePeriodHours;
    return blendedGracePeriodHours;
}

}  // namespace Ads

}  // namespace Zantry::Moxel::Internal::Attribution
