#include "sdk/core/identity/auth/IdentityTypeRegistry.h"

#include <map>
#include <mutex>
#include <utility>

namespace Zantry::Identity {

namespace {
struct Tables {
    std::mutex mutex;
    std::map<std::string, IdentityTypeRegistry::Factory> types;
    std::map<std::pair<std::string, std::string>, IdentityTypeRegistry::StaticOperation> statics;
};
Tables& T() {
    static Tables tables;
    return tables;
}
}  // namespace

void IdentityTypeRegistry::RegisterType(const std::string& assemblyQualifiedName, Factory factory) {
    std::lock_guard<std::mutex> lock(T().mutex);
    T().types[assemblyQualifiedName] = std::move(factory);
}

void IdentityTypeRegistry::RegisterStaticOperation(const std::string& assemblyQualifiedName,
                                                   const std::string& operation,
                                                   StaticOperation call) {
    std::lock_guard<std::mutex> lock(T().mutex);
    T().types.try_emplace(assemblyQualifiedName, Factory());
    T().statics[{assemblyQualifiedName, operation}] = std::move(call);
}

std::optional<IdentityTypeRegistry::Factory> IdentityTypeRegistry::FindType(
    const std::string& assemblyQualifiedName) {
    std::lock_guard<std::mutex> lock(T().mutex);
    auto it = T().types.find(assemblyQualifiedName);
    if (it == T().types.end()) return std::nullopt;
    return it->second;
}

bool IdentityTypeRegistry::HasType(const std::string& assemblyQualifiedName) {
    std::lock_guard<std::mutex> lock(T().mutex);
    return T().types.count(assemblyQualifiedName) > 0;
}

std::optional<IdentityTypeRegistry::StaticOperation> IdentityTypeRegistry::FindStaticOperation(
    const std::string& assemblyQualifiedName, const std::string& operation) {
    std::lock_guard<std::mutex> lock(T().mutex);
    auto it = T().statics.find({assemblyQualifiedName, operation});
    if (it == T().statics.end()) return std::nullopt;
    return it->second;
}

void IdentityTypeRegistry::Clear() {
    std::lock_guard<std::mutex> lock(T().mutex);
    T().types.clear();
    T().statics.clear();
}

}  // namespace Zantry::Identity
