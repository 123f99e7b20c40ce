/*
 * Holds the one built-in list of request parameters and answers lookups against it. Both Describe
 * and IsKnown go through Find, a linear search by exact name. BelongsOnDirectUrl builds on
 * Describe, so a name outside the list follows the defaults of the descriptor struct. The list is
 * built on first use and is constant from then on, so references and pointers into it stay valid.
 */
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamTable.h"

#include <algorithm>

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using M = ZantryOrvelParamMergeType;
using K = ZantryOrvelParamJsonKind;
using P = ZantryOrvelParamPlacement;
using W = ZantryOrvelParamWriteBack;
using H = ZantryOrvelParamHurlicWire;

// A function-local static is initialised once, even with concurrent first callers, and does not
// depend on the start-up order of other globals.
const std::vector<ZantryOrvelParamDescriptor>& Descriptors() {
    // Each row fills the descriptor positionally: name, merge, JSON kind, placement, write-back,
    // wire form. Row order matters to code that walks Known(), and Find stops at the first match,
    // so a second row with the same name would be ignored.
    static const std::vector<ZantryOrvelParamDescriptor> table{
        {"zm_version", M::Device, K::String, P::ZoParam, W::Never, H::FromJsonKind},
        {"app_open_count", M::Sum, K::Number, P::ZoParam, W::Additive, H::FromJsonKind},
        {"sessions_count", M::Sum, K::Number, P::ZoParam, W::Additive, H::FromJsonKind},
        {"games_count", M::Sum, K::Number, P::ZoParam, W::Additive, H::FromJsonKind},
        {"user_id", M::Device, K::String, P::ZoParam, W::Never, H::FromJsonKind},
        {"device_model", M::Device, K::String, P::ZoParam, W::Never, H::FromJsonKind},
        {"device_manufacturer", M::Device, K::String, P::CustomParam, W::Never, H::FromJsonKind},
        {"days_since_install", M::Max, K::Number, P::ZoParam, W::Never, H::FromJsonKind},
        {"last_active_since", M::Device, K::Number, P::ZoParam, W::Never, H::FromJsonKind},
        {"activity_days", M::Sum, K::String, P::CustomParam, W::Never, H::FromJsonKind},
        {"advertising_id", M::Device, K::String, P::ZoParam, W::Never, H::FromJsonKind},
        {"developer_device_id", M::Device, K::String, P::ZoParam, W::Never, H::FromJsonKind},
        {"android_scope", M::Device, K::String, P::CustomParam, W::Never, H::FromJsonKind},
        {"win_rate", M::Stored, K::Number, P::ZoParam, W::Derived, H::String},
        {"best_score", M::Max, K::Number, P::ZoParam, W::HighWater, H::Integer},
        {"level", M::Max, K::String, P::ZoParam, W::Derived, H::FromJsonKind},
        {"ad_network", M::Device, K::String, P::CustomParam, W::Never, H::FromJsonKind},
        {"campaign_id", M::Device, K::String, P::CustomParam, W::Never, H::FromJsonKind},
        {"creative_id", M::Device, K::String, P::CustomParam, W::Never, H::FromJsonKind},
        {"first_rv_cpm", M::Stored, K::String, P::CustomParam, W::Never, H::FromJsonKind},
        {"first_fs_cpm", M::Stored, K::String, P::CustomParam, W::Never, H::FromJsonKind},
        {"bundle_id", M::Device, K::String, P::TransportOwned, W::Never, H::FromJsonKind},
        {"app_version", M::Device, K::String, P::TransportOwned, W::Never, H::FromJsonKind},
        {"platform", M::Device, K::String, P::TransportOwned, W::Never, H::FromJsonKind},
        {"session_id", M::Device, K::String, P::HurlicZoParam, W::Never, H::FromJsonKind},
        {"seed_id", M::Device, K::String, P::HurlicRequestField, W::Never, H::FromJsonKind},
        {"device_id", M::Device, K::String, P::HurlicRequestField, W::Never, H::FromJsonKind},
        {"previous_device_id", M::Device, K::String, P::HurlicRequestField, W::Never,
         H::FromJsonKind},
    };
    return table;
}

// Gives a pointer into the static table, or null for an unlisted name. Names match
// case-sensitively.
const ZantryOrvelParamDescriptor* Find(const std::string& name) {
    const auto& table = Descriptors();
    const auto it =
        std::find_if(table.begin(), table.end(), [&](const auto& d) { return d.Name == name; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace

// For games_count this yields "games_count (Sum, Number, ZoParam, write-back Additive)". The wire
// form is left out, so two descriptors that differ only there print alike.
std::string ZantryOrvelParamDescriptor::ToString() const {
    return Name + " (" + ::Engine::EnumToString(MergeType) + ", " +
           ::Engine::EnumToString(JsonKind) + ", " + ::Engine::EnumToString(Placement) +
           ", write-back " + ::Engine::EnumToString(WriteBack) + ")";
}

// Returns a copy, so a caller may change it without touching the table.
ZantryOrvelParamDescriptor ZantryOrvelParamTable::Describe(const std::string& name) {
    if (const auto* known = Find(name)) return *known;
    // Only the name is filled in; the struct's defaults supply Device, String, CustomParam, Never
    // and FromJsonKind.
    ZantryOrvelParamDescriptor unknown;
    unknown.Name = name;
    return unknown;
}

bool ZantryOrvelParamTable::IsKnown(const std::string& name) {
    return Find(name) != nullptr;
}

const std::vector<ZantryOrvelParamDescriptor>& ZantryOrvelParamTable::Known() {
    return Descriptors();
}

// Works by exclusion: session_id is HurlicZoParam and gives false, level is ZoParam and gives
// true. An unlisted name gets CustomParam from Describe and so gives true as well.
bool ZantryOrvelParamTable::BelongsOnDirectUrl(const std::string& name) {
    const P placement = Describe(name).Placement;
    return placement != P::TransportOwned && placement != P::HurlicZoParam &&
           placement != P::HurlicRequestField;
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
