#include "vendor/firebase/Crashlytics.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "vendor/firebase/FirebaseStandIn.h"

namespace Vendor::Firebase {

using Internal = FirebaseStandIn::Internal;

namespace {
// The reference is polymorphic, so typeid gives the thrown object's own class: a
// std::runtime_error passed as std::exception yields "std::runtime_error". The demangler allocates
// its result with malloc, hence std::free; if it fails, the raw name is returned.
std::string TypeNameOf(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : mangled;
}

void Receive(const char* call, const std::string& key, const std::string& value) {
    if (!Internal::DefaultAppCreated()) return;
    // Collection being off does not stop the record; it just shows in the flag.
    Internal::Record({call, key, value, Internal::CollectionEnabled()});
}
}  // namespace

void Crashlytics::SetCrashlyticsCollectionEnabled(bool enabled) {
    if (!Internal::DefaultAppCreated()) return;
    // The switch changes before the record is made, so turning it off yields value "false" with
    // the flag already false.
    Internal::SetCollectionEnabled(enabled);
    Internal::Record({"SetCrashlyticsCollectionEnabled", "", enabled ? "true" : "false", enabled});
}

bool Crashlytics::IsCrashlyticsCollectionEnabled() {
    return Internal::CollectionEnabled();
}

void Crashlytics::Log(const std::string& message) {
    Receive("Log", "", message);
}

void Crashlytics::LogException(const std::exception& exception) {
    Receive("LogException", TypeNameOf(exception), exception.what());
}

void Crashlytics::SetUserId(const std::string& userId) {
    Receive("SetUserId", "", userId);
}

void Crashlytics::SetCustomKey(const std::string& key, const std::string& value) {
    Receive("SetCustomKey", key, value);
}

}  // namespace Vendor::Firebase
