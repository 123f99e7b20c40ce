#include "sdk/startup/privacy/sourcepoint/SourcepointConfiguration.h"

#include "engine/storage/JsonUtility.h"
#include "engine/storage/RegisterType.h"

namespace Zantry::Moxel::Privacy::Sourcepoint {

std::optional<SourcepointConfiguration> SourcepointConfiguration::FromJson(std::string_view json) {
    auto parsed = Engine::JsonUtility::Parse(json);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    SourcepointConfiguration configuration;
    // A member of the wrong kind keeps its default; the others are read.
    Engine::JsonUtility::FromJsonValue(*parsed, configuration);
    return configuration;
}

void SourcepointConfiguration::RegisterType() {
    Engine::RegisterType<SourcepointConfiguration>(
        "Zantry.Moxel.Privacy.Sourcepoint.SourcepointConfiguration");
}

}  // namespace Zantry::Moxel::Privacy::Sourcepoint
