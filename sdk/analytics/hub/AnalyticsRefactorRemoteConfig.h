#pragma once

#include <string>

#include "engine/storage/Record.h"

namespace Zantry::Moxel::Internal::Analytics {

// Picks the QEL path for the run (a remote-configuration record): the worker-thread path
// when on, the default path otherwise.
struct AnalyticsRefactorRemoteConfig {
    bool useRefactoredModule = false;

    bool UseRefactoredModule() const { return useRefactoredModule; }
    // "AnalyticsRefactorRemoteConfig(UseRefactoredModule=True)"
    std::string ToString() const;
};
ENGINE_RECORD(AnalyticsRefactorRemoteConfig, useRefactoredModule)

}  // namespace Zantry::Moxel::Internal::Analytics
