#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/quav/QuavSignalsUtils.h"

namespace Zantry::QUAV::Internal {

// One ad of the history, keyed by its impression id.
struct QuavAdData {
    std::optional<std::string> Id;
    std::optional<std::string> Placement;  // "fs" or "rv"
    std::optional<std::string> AdNetwork;
    std::optional<double> Cpm;
    std::optional<std::string> CreativeId;
    std::optional<std::string> ReviewCreativeId;
    bool IsShown = false;
    std::optional<bool> IsClicked;
    std::optional<int32_t> Duration;
    std::optional<bool> IsSkipped;
    std::optional<std::string> Date;
    std::optional<std::string> PromotedAppId;

    // Fills what this record lacks from the newer one; the date and the shown flag always
    // come from the newer one, the id and the placement never.
    void MergeFrom(const QuavAdData& newer);

    // The ad object of the document (the id is not written).
    QuavSignalsMap ToSignalsMap() const;

    // The stored form: members named after the fields, flags as booleans, missing as null.
    static std::string ToStoredText(const std::vector<QuavAdData>& records);
    // An empty list for a missing, unparsable or ill-typed text.
    static std::vector<QuavAdData> FromStoredText(const std::string& text);
};

// The records as ad objects, in order.
QuavSignalsMap ToDictionaryList(const std::vector<QuavAdData>& records);

}  // namespace Zantry::QUAV::Internal
