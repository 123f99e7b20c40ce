/*
 * Maps QEL event names between enum and text and gives each name its type. One table serves all
 * lookups: ToString uses the enum value as the row index, TryParse turns a row index back into the
 * enum, and TypeOf reads the row's flag. The row order must therefore follow the enum exactly.
 */
#include "sdk/analytics/qel/QelEventNames.h"

#include <array>

namespace Zantry::Moxel::Internal::Analytics {

namespace {

struct NameEntry {
    const char* text;
    bool impression;
};

// A new name needs its row at the enum's position and a larger array size. With too few rows the
// rest would hold null texts, which the searches below would then compare against.
constexpr std::array<NameEntry, 51> kNames{{
    {"app_install", false},
    {"app_open", false},
    {"rs_config_status", false},
    {"rs_config_refresh", false},
    {"rs_config_apply", false},
    {"ab_test_assignment", false},
    {"ab_test_exit", false},
    {"fs_shown", true},
    {"fs_trigger", true},
    {"fs_watched", true},
    {"fs_click", true},
    {"fs_failed", true},
    {"rv_shown", true},
    {"rv_watched", true},
    {"rv_click", true},
    {"rv_trigger", true},
    {"rv_failed", true},
    {"banner_shown", true},
    {"banner_click", true},
    {"thumbnail_shown", true},
    {"thumbnail_click", true},
    {"audio_ad_trigger", true},
    {"audio_ad_shown", true},
    {"audio_ad_clicked", true},
    {"audio_ad_watched", true},
    {"audio_ad_closed", true},
    {"audio_ad_failed", true},
    {"ad_revenue", true},
    {"ad_loaded", true},
    {"game_start", false},
    {"game_finish", false},
    {"performance_metrics", false},
    {"item_transaction", false},
    {"funnel", false},
    {"attribution_changed", true},
    {"loading_time", false},
    {"close_banner_click", false},
    {"close_banner_cancel", false},
    {"ao_trigger", true},
    {"ao_shown", true},
    {"ao_clicked", true},
    {"ao_watched", true},
    {"ao_failed", true},
    {"close_audio_ads_click", false},
    {"close_audio_ads_cancel", false},
    {"ad_flagged", true},
    {"ad_blocked", true},
    {"open_zm_debugger", false},
    {"data_keyword_passing", false},
    {"fs_ad_review", true},
    {"rv_ad_review", true},
}};

// Ties the row count to the last enumerator, so a name added after it must move this check along.
// The order of the rows in between has to be kept by hand.
static_assert(static_cast<size_t>(QelEventName::rv_ad_review) + 1 == kNames.size());

}  // namespace

// A value outside the table gives an empty text. A negative one does too, because the cast makes
// it a huge index.
const char* QelEventNames::ToString(QelEventName name) {
    const auto index = static_cast<size_t>(name);
    return index < kNames.size() ? kNames[index].text : "";
}

// The match is exact and case-sensitive: "game_start" is found, "Game_Start" gives none.
std::optional<QelEventName> QelEventNames::TryParse(std::string_view text) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (text == kNames[i].text) return static_cast<QelEventName>(i);
    return std::nullopt;
}

const char* QelEventNames::TypeOf(std::string_view name) {
    for (const auto& entry : kNames)
        if (name == entry.text) return entry.impression ? "impression" : "app";
    return "custom";
}

std::string QelEventNames::ResolveType(std::string_view name,
                                       const std::optional<std::string>& type) {
    if (type && !type->empty()) return *type;
    return TypeOf(name);
}

}  // namespace Zantry::Moxel::Internal::Analytics
