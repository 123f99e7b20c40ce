/*
 * Guards the plug-in's start and its event dispatch, so that an exception from either is logged
 * and goes no further.
 */
#include "sdk/ads/quav/QuavSdkBase.h"

#include <exception>

#include "sdk/ads/quav/QuavEngineThreadExecutor.h"
#include "sdk/ads/quav/QuavLogger.h"
#include "sdk/ads/quav/QuavSdkCallbacks.h"

namespace Zantry::QUAV::Internal {

void QuavSdkBase::Initialize() {
    if (_isInitialized) return;
    // Means "tried", not "succeeded"; QuavSdkAndroid::IsInitialized asks the plug-in itself.
    _isInitialized = true;
    try {
        // Before the plug-in starts: its queued callbacks run through the executor.
        QuavEngineThreadExecutor::InitializeIfNeeded();
        InitializeSdk();
    } catch (const std::exception& e) {
        QuavLogger::LogError(std::string("QuavSdkInitializer initialization failed: ") + e.what());
    } catch (...) {
        QuavLogger::LogError("QuavSdkInitializer initialization failed: unknown exception");
    }
}

void QuavSdkBase::HandleEventBackgroundCallback(const std::optional<std::string>& propsStr) {
    try {
        // The guard covers parsing and dispatch: a queued subscriber runs later from the executor,
        // outside this try.
        QuavSdkCallbacks::ForwardEvent(propsStr);
    } catch (const std::exception& e) {
        QuavLogger::LogError(std::string("Publisher callback execution failed: ") + e.what());
    } catch (...) {
        QuavLogger::LogError("Publisher callback execution failed: unknown exception");
    }
}

}  // namespace Zantry::QUAV::Internal
