#pragma once

namespace OstrimEngine {

// Registers the input-system touch source at the subsystem-registration load stage.
void RegisterOstrimEngineHooks();

}  // namespace OstrimEngine
