#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/analytics/qel/AnalyticsEvent.h"
#include "sdk/analytics/qel/QelSessionInfo.h"

namespace Zantry::Moxel::Internal::Analytics {

class IAnalyticsParametersProvider;
class QelEventBasicParameters;

// The worker-thread path's common fields. The main thread sets them up and refreshes them;
// the worker takes the current parameters object (a shared reference swapped under a lock)
// for each record. The parameters object locks its own fields.
class AnalyticsParametersInjector {
public:
    static void Init(std::shared_ptr<IAnalyticsParametersProvider> parametersProvider);
    // Main thread, at instantiation.
    static void SetupQelEventBasicParameters(const std::optional<std::string>& mediation,
                                             bool useZantryOrvel);
    static void RefreshZantryOrvelParameters();
    static void UpdateMediation(const std::string& mediation);
    // None until set up.
    static std::shared_ptr<QelEventBasicParameters> Parameters();
    // Main thread, when an event is reported.
    static MainThreadParameters GetMainThreadParameters();
    // Worker thread, when the record is built.
    static QelSessionInfo GetCurrentQelSessionInfo();
    static void Reset();
};

}  // namespace Zantry::Moxel::Internal::Analytics
