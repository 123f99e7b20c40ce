/*
 * Keeps the five host ports in one mutex-guarded static struct and hands them out by shared
 * pointer. The public getters and setters go through Read and Write, which take a pointer to
 * member, so their locking is written once. MissingPorts and Clear take the same lock themselves,
 * to look at or empty the whole set in one step.
 */
#include "sdk/startup/remoteconfig/integration/ZantryOrvelHost.h"

#include <mutex>

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

// The name list in MissingPorts and the resets in Clear repeat these fields, so a new port has to
// be added in all three places.
struct HostPorts {
    std::mutex mutex;
    std::shared_ptr<IZantryOrvelCrashReporter> crashReporter;
    std::shared_ptr<IZantryOrvelTelemetry> telemetry;
    std::shared_ptr<IZantryOrvelPlayerAccount> playerAccount;
    std::shared_ptr<IZantryOrvelRequestContext> requestContext;
    std::shared_ptr<const IPlayerLocalFacts> localFacts;
};

// A function-local static is built on first use, so a port can be set even during another file's
// static initialisation.
HostPorts& H() {
    static HostPorts ports;
    return ports;
}

// Returns a copy made under the lock. That copy keeps the adapter alive if another thread replaces
// or clears the port meanwhile, and the adapter's own methods run without the lock.
template <class T>
T Read(T HostPorts::*member) {
    std::lock_guard lock(H().mutex);
    return H().*member;
}

// When this drops the last reference to the old adapter, its destructor runs under the lock and
// must not call the host, because std::mutex is not recursive.
template <class T>
void Write(T HostPorts::*member, T value) {
    std::lock_guard lock(H().mutex);
    H().*member = std::move(value);
}

}  // namespace

std::shared_ptr<IZantryOrvelCrashReporter> ZantryOrvelHost::CrashReporter() {
    return Read(&HostPorts::crashReporter);
}
std::shared_ptr<IZantryOrvelTelemetry> ZantryOrvelHost::Telemetry() {
    return Read(&HostPorts::telemetry);
}
std::shared_ptr<IZantryOrvelPlayerAccount> ZantryOrvelHost::PlayerAccount() {
    return Read(&HostPorts::playerAccount);
}
std::shared_ptr<IZantryOrvelRequestContext> ZantryOrvelHost::RequestContext() {
    return Read(&HostPorts::requestContext);
}
std::shared_ptr<const IPlayerLocalFacts> ZantryOrvelHost::LocalFacts() {
    return Read(&HostPorts::localFacts);
}

void ZantryOrvelHost::SetCrashReporter(std::shared_ptr<IZantryOrvelCrashReporter> port) {
    Write(&HostPorts::crashReporter, std::move(port));
}
void ZantryOrvelHost::SetTelemetry(std::shared_ptr<IZantryOrvelTelemetry> port) {
    Write(&HostPorts::telemetry, std::move(port));
}
void ZantryOrvelHost::SetPlayerAccount(std::shared_ptr<IZantryOrvelPlayerAccount> port) {
    Write(&HostPorts::playerAccount, std::move(port));
}
void ZantryOrvelHost::SetRequestContext(std::shared_ptr<IZantryOrvelRequestContext> port) {
    Write(&HostPorts::requestContext, std::move(port));
}
void ZantryOrvelHost::SetLocalFacts(std::shared_ptr<const IPlayerLocalFacts> port) {
    Write(&HostPorts::localFacts, std::move(port));
}

// Reads the fields directly, because the getters would lock the mutex a second time.
std::string ZantryOrvelHost::MissingPorts() {
    std::lock_guard lock(H().mutex);
    const HostPorts& h = H();
    const std::pair<bool, const char*> ports[] = {{!h.crashReporter, "CrashReporter"},
                                                  {!h.telemetry, "Telemetry"},
                                                  {!h.playerAccount, "PlayerAccount"},
                                                  {!h.requestContext, "RequestContext"},
                                                  {!h.localFacts, "LocalFacts"}};
    std::string missing;
    for (const auto& [absent, name] : ports) {
        if (!absent) continue;
        if (!missing.empty()) missing += ", ";
        missing += name;
    }
    return missing;
}

void ZantryOrvelHost::Clear() {
    std::lock_guard lock(H().mutex);
    H().crashReporter.reset();
    H().telemetry.reset();
    H().playerAccount.reset();
    H().requestContext.reset();
    H().localFacts.reset();
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
