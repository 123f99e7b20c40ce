/*
 * Keeps one ad's record and converts it to two forms: the document's ad object, which goes out,
 * and the stored text, which is read back. A record can start with partial data and be completed
 * later through MergeFrom. ToStoredText and FromStoredText spell out the same member names, so a
 * renamed member has to change in both, or its value reads as missing. Reading is all or nothing:
 * one bad record empties the list.
 */
#include "sdk/ads/quav/QuavAdData.h"

namespace Zantry::QUAV::Internal {

namespace {
// Only a missing value is filled. A stored false or 0 counts as present and stays.
template <class T>
void KeepOrTake(std::optional<T>& existing, const std::optional<T>& newer) {
    if (!existing) existing = newer;
}

// Gives JSON null for a missing value, so the member is still written.
template <class T>
QuavSignalsMap Nullable(const std::optional<T>& value) {
    return value ? QuavSignalsMap(*value) : QuavSignalsMap();
}

// Throws nlohmann's type error on a member of the wrong type.
template <class T>
std::optional<T> Read(const QuavSignalsMap& object, const char* key) {
    auto it = object.find(key);
    // An absent member and a null one read the same, which matches how ToStoredText writes missing
    // values.
    if (it == object.end() || it->is_null()) return std::nullopt;
    // The type is checked by hand because get<T> converts between some types, for example true to
    // the integer 1.
    if constexpr (std::is_same_v<T, std::string>) {
        if (!it->is_string()) throw std::invalid_argument(std::string(key) + " is not a text");
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!it->is_boolean()) throw std::invalid_argument(std::string(key) + " is not a flag");
    } else {
        if (!it->is_number()) throw std::invalid_argument(std::string(key) + " is not a number");
    }
    return it->get<T>();
}
}  // namespace

// A record with Cpm 2.5 and no Duration, merged with a newer one of Cpm 3 and Duration 30, ends
// with Cpm 2.5 and Duration 30.
void QuavAdData::MergeFrom(const QuavAdData& newer) {
    KeepOrTake(AdNetwork, newer.AdNetwork);
    KeepOrTake(Cpm, newer.Cpm);
    KeepOrTake(CreativeId, newer.CreativeId);
    KeepOrTake(ReviewCreativeId, newer.ReviewCreativeId);
    KeepOrTake(IsClicked, newer.IsClicked);
    KeepOrTake(Duration, newer.Duration);
    KeepOrTake(IsSkipped, newer.IsSkipped);
    KeepOrTake(PromotedAppId, newer.PromotedAppId);
    Date = newer.Date;
    IsShown = newer.IsShown;
}

QuavSignalsMap QuavAdData::ToSignalsMap() const {
    QuavSignalsMap map = QuavSignalsMap::object();
    // The placement is written even when missing, as null; the other optional members are left out
    // instead.
    map["placement"] = Nullable(Placement);
    QuavSignalsUtils::AddIfNotNull(map, "crea_id", CreativeId);
    QuavSignalsUtils::AddIfNotNull(map, "review_crea_id", ReviewCreativeId);
    QuavSignalsUtils::AddIfNotNull(map, "ad_network", AdNetwork);
    QuavSignalsUtils::AddIfNotNull(map, "cpm", Cpm);
    QuavSignalsUtils::AddIfNotNull(map, "date", Date);
    QuavSignalsUtils::AddIfNotNull(map, "duration", Duration);
    map["is_shown"] = QuavSignalsUtils::ToInt(IsShown);
    QuavSignalsUtils::AddIfNotNull(map, "is_clicked", QuavSignalsUtils::ToInt(IsClicked));
    QuavSignalsUtils::AddIfNotNull(map, "is_skipped", QuavSignalsUtils::ToInt(IsSkipped));
    QuavSignalsUtils::AddIfNotNull(map, "promoted_app_id", PromotedAppId);
    return map;
}

std::string QuavAdData::ToStoredText(const std::vector<QuavAdData>& records) {
    QuavSignalsMap list = QuavSignalsMap::array();
    for (const QuavAdData& r : records) {
        QuavSignalsMap o = QuavSignalsMap::object();
        o["Id"] = Nullable(r.Id);
        o["Placement"] = Nullable(r.Placement);
        o["AdNetwork"] = Nullable(r.AdNetwork);
        o["Cpm"] = Nullable(r.Cpm);
        o["CreativeId"] = Nullable(r.CreativeId);
        o["ReviewCreativeId"] = Nullable(r.ReviewCreativeId);
        o["IsShown"] = r.IsShown;
        o["IsClicked"] = Nullable(r.IsClicked);
        o["Duration"] = Nullable(r.Duration);
        o["IsSkipped"] = Nullable(r.IsSkipped);
        o["Date"] = Nullable(r.Date);
        o["PromotedAppId"] = Nullable(r.PromotedAppId);
        list.push_back(std::move(o));
    }
    return QuavSignalsUtils::ToJson(list);
}

std::vector<QuavAdData> QuavAdData::FromStoredText(const std::string& text) {
    if (text.empty()) return {};
    try {
        const QuavSignalsMap list = QuavSignalsMap::parse(text);
        if (!list.is_array()) return {};
        std::vector<QuavAdData> records;
        for (const QuavSignalsMap& o : list) {
            // One element that is no object drops the whole list, as an ill-typed member does
            // through the catch below.
            if (!o.is_object()) return {};
            QuavAdData r;
            r.Id = Read<std::string>(o, "Id");
            r.Placement = Read<std::string>(o, "Placement");
            r.AdNetwork = Read<std::string>(o, "AdNetwork");
            r.Cpm = Read<double>(o, "Cpm");
            r.CreativeId = Read<std::string>(o, "CreativeId");
            r.ReviewCreativeId = Read<std::string>(o, "ReviewCreativeId");
            // IsShown is not optional, so a record without it reads as not shown.
            r.IsShown = Read<bool>(o, "IsShown").value_or(false);
            r.IsClicked = Read<bool>(o, "IsClicked");
            r.Duration = Read<int32_t>(o, "Duration");
            r.IsSkipped = Read<bool>(o, "IsSkipped");
            r.Date = Read<std::string>(o, "Date");
            r.PromotedAppId = Read<std::string>(o, "PromotedAppId");
            records.push_back(std::move(r));
        }
        return records;
    } catch (const std::exception&) {
        return {};
    }
}

QuavSignalsMap ToDictionaryList(const std::vector<QuavAdData>& records) {
    QuavSignalsMap list = QuavSignalsMap::array();
    for (const QuavAdData& r : records) list.push_back(r.ToSignalsMap());
    return list;
}

}  // namespace Zantry::QUAV::Internal
