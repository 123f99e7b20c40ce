#pragma once

#include <map>
#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

enum class Source { AbTest = 0, ConfigurationRule = 1, DefaultValue = 2 };
ENGINE_ENUM(Source, AbTest, ConfigurationRule, DefaultValue)

// Why one value of the configuration has the value it has.
struct Explanation {
    ZantryOrvel::Source Source = ZantryOrvel::Source::AbTest;
    std::string AbTestId;
    std::string CohortId;
    std::string ConfigurationRuleId;
};
ENGINE_RECORD(Explanation, Source, AbTestId, CohortId, ConfigurationRuleId)

// The debug record of a configuration document (key "Zantry_Debug").
struct ZantryDebug {
    bool authorized = false;
    std::string clusterId;
    std::string userId;
    std::map<std::string, Explanation> explain;

    bool Authorized() const { return authorized; }
    const std::string& ClusterId() const { return clusterId; }
    const std::string& UserId() const { return userId; }
    const std::map<std::string, Explanation>& Explain() const { return explain; }
};
ENGINE_RECORD(ZantryDebug, authorized, clusterId, userId, explain)

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
