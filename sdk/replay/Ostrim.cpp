/*
 * Passes the static calls on to shared objects and keeps one piece of state itself, the platform
 * override. Configure reads that override on each call, so SetPlatform has to come first to have
 * an effect.
 */
#include "sdk/replay/Ostrim.h"

#include "sdk/replay/core/OstrimSession.h"
#include "sdk/replay/core/OstrimStudies.h"
#include "sdk/replay/engine/ReplayDriver.h"

using OstrimCore::OstrimPlatformKind;
using OstrimCore::OstrimSession;
using OstrimCore::OstrimStudies;

namespace {
// A function-local static is built on first use, so calls made during static initialization work
// too. The reference lets SetPlatform and Reset write to it.
std::optional<OstrimPlatformKind>& PlatformOverride() {
    static std::optional<OstrimPlatformKind> kind;
    return kind;
}
}  // namespace

OstrimPlatformKind Ostrim::CurrentPlatform() {
    return PlatformOverride().value_or(OstrimPlatformKind::Android);
}

bool Ostrim::Configure(const std::string& apiKey, const OstrimCore::OstrimOptions& options) {
    OstrimSession::Shared().Configure(apiKey, options, CurrentPlatform());
    // Read back from the session, so the result tells the state after the call, not whether this
    // particular key was accepted.
    return OstrimSession::Shared().IsConfigured();
}

void Ostrim::SetUserId(const std::string& userId) {
    OstrimSession::Shared().SetUserId(userId);
    OstrimStudies::SetUserId(userId);
}

void Ostrim::Log(const std::string& eventName, const Properties* properties) {
    OstrimSession::Shared().Log(eventName, properties);
    // Returns at once without an installed driver (nothing installs one on this platform).
    OstrimEngine::ReplayDriver::Log(eventName);
    OstrimStudies::Log(eventName, properties);
}

void Ostrim::Disable() {
    OstrimSession::Shared().Disable();
    OstrimEngine::ReplayDriver::Disable();
    OstrimStudies::SetEnabled(false);
}

void Ostrim::Internal::SetPlatform(std::optional<OstrimPlatformKind> kind) {
    PlatformOverride() = kind;
}

void Ostrim::Internal::Reset() {
    PlatformOverride().reset();
    OstrimSession::ResetShared();
    OstrimStudies::Reset();
}
