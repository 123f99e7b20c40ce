/*
 * Reports, at most once until ResetGuard, a typed read made before initialization ends. The
 * header's templates call GuardReadBeforeInit first and then ask the manager for the items. One
 * process-wide atomic flag remembers the report, whichever type or read method caused it.
 */
#include "sdk/startup/remoteconfig/document/ZantryOrvelStudioReader.h"

#include <atomic>

#include "engine/core/Exceptions.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {
std::atomic<bool> reported{false};
}

bool ZantryOrvelStudioReader::IsReady() {
    return ZantryOrvelManager::IsInitialized() || !IsRemoteConfigEnabled();
}

bool ZantryOrvelStudioReader::IsRemoteConfigEnabled() {
    const auto settings = ZantryOrvelManager::Settings();
    // Missing settings count as switched off, so IsReady is then true and the guard stays silent.
    return settings && settings->useRemoteConfig;
}

bool ZantryOrvelStudioReader::IsSdkConfigType(const std::string& fullTypeName) {
    // Searching from position 0 matches only at the start: "Zantry.A" passes, "Game.Zantry.A" does
    // not.
    for (const char* prefix : {"Zantry.", "ZantryOrvel", "ZantryMoxel", "io.zantry."})
        if (fullTypeName.rfind(prefix, 0) == 0) return true;
    return false;
}

void ZantryOrvelStudioReader::GuardReadBeforeInit(const std::string& api,
                                                  const std::string& fullTypeName) {
    if (ZantryOrvelManager::IsInitialized() || reported.load() || !IsRemoteConfigEnabled() ||
        IsSdkConfigType(fullTypeName))
        return;
    // Several threads can pass the load above together; the exchange lets just one of them report.
    if (reported.exchange(true)) return;
    ZantryOrvelLogger::Main().ThrowOrLog<::Engine::InvalidOperationException>(
        "[ZantryOrvelStudioReader] ZantryMoxel." + api + "<" + fullTypeName +
        "> was called before ZantryOrvel finished initializing, so it returns the previous "
        "session's cached configuration. Wait for ZantryMoxel.SubscribeOnInitFinishedEvent, or "
        "check ZantryMoxel.IsZantryOrvelReady, before reading. If reading last-session "
        "configuration early is intentional, use ZantryMoxel.EarlyZantryOrvel instead.");
}

void ZantryOrvelStudioReader::ResetGuard() {
    reported.store(false);
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
