/*
 * Keeps one process-wide table of registered types and creates, copies, casts, reads and writes
 * their objects through the function pointers stored in each entry. Add fills the table under an
 * exclusive lock, while lookups take a shared lock and hand out plain pointers. Those pointers
 * stay valid after the lock is released because entries are not removed or replaced. AnyRecord
 * carries an object together with its entry, which lets DeepCopy and CopyRegisteredDynamic copy it
 * as its real type.
 */
#include "engine/storage/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Exceptions.h"
#include "engine/storage/JsonUtility.h"
#include "engine/storage/Record.h"

namespace Engine {

namespace {

// The vector owns the entries and both maps point into it. Holding them by unique_ptr keeps their
// addresses fixed when the vector grows.
struct Registry {
    std::shared_mutex mutex;
    std::vector<std::unique_ptr<TypeInfo>> types;  // registration order
    std::unordered_map<std::string, const TypeInfo*> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

// Built on the first call, so registration works from any static initialiser, whatever order they
// run in.
Registry& R() {
    static Registry r;
    return r;
}

}  // namespace

// --- TypeInfo ---------------------------------------------------------------------------

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Entries are compared by address, which works because Add keeps one entry per C++ type.
    if (this == &other) return true;
    for (const Base& b : bases_)
        if (b.type->IsA(other)) return true;
    return false;
}

// The pointer is adjusted at every step by that base's own upcast, since a base part may lie at a
// different address than the whole object. The first path that reaches the target wins.
void* TypeInfo::Upcast(void* object, const TypeInfo& target) const {
    if (!object) return nullptr;
    if (this == &target) return object;
    for (const Base& b : bases_)
        if (void* part = b.type->Upcast(b.upcast(object), target)) return part;
    return nullptr;
}

AnyRecord TypeInfo::Create() const {
    if (!ops_.create) return {};
    return AnyRecord(ops_.create(), this);
}

// The object must really be of this type: a void pointer carries nothing to check it against.
AnyRecord TypeInfo::Copy(const void* object) const {
    if (!ops_.copy || !object) return {};
    return AnyRecord(ops_.copy(object), this);
}

AnyRecord TypeInfo::ReadJson(const Json& json, JsonReadResult& result,
                             const JsonReadOptions& options) const {
    if (!ops_.create || !ops_.readJson) {
        result.errors.push_back(fullName_ + " cannot be read from JSON");
        return {};
    }
    if (!json.is_object()) {
        result.errors.push_back("expected an object for " + fullName_ + ", got " +
                                detail::JsonKindName(json));
        return {};
    }
    AnyRecord record = Create();
    // The returned flag is not used: a record with field errors is still returned, so callers must
    // look at the result as well.
    ops_.readJson(json, record.get(), result, options);
    return record;
}

// Needs only readJson, so it also serves types that cannot be created.
bool TypeInfo::ReadJsonInto(const Json& json, void* object, JsonReadResult& result,
                            const JsonReadOptions& options) const {
    if (!ops_.readJson) {
        result.errors.push_back(fullName_ + " cannot be read from JSON");
        return false;
    }
    return ops_.readJson(json, object, result, options);
}

Json TypeInfo::WriteJson(const void* object, const JsonWriteOptions& options) const {
    Json out;
    if (ops_.writeJson && object) ops_.writeJson(object, out, options);
    return out;
}

AnyRecord AnyRecord::DeepCopy() const {
    if (!object_) return {};
    return type_->Copy(object_.get());
}

// --- TypeRegistry -------------------------------------------------------------------------

const TypeInfo* TypeRegistry::Find(std::string_view fullName) {
    Registry& r = R();
    std::shared_lock lock(r.mutex);
    auto it = r.byName.find(std::string(fullName));
    return it == r.byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
    Registry& r = R();
    std::shared_lock lock(r.mutex);
    auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? nullptr : it->second;
}

// Find has released the lock before the object is built, so a constructor may itself use the
// registry.
AnyRecord TypeRegistry::Create(std::string_view fullName) {
    const TypeInfo* info = Find(fullName);
    return info ? info->Create() : AnyRecord();
}

std::vector<const TypeInfo*> TypeRegistry::GetSubclasses(const TypeInfo& base) {
    std::vector<const TypeInfo*> out;
    // All returns a snapshot, so the filtering runs without the lock.
    for (const TypeInfo* t : All())
        if (t != &base && t->canCreate() && t->IsA(base)) out.push_back(t);
    return out;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    Registry& r = R();
    std::shared_lock lock(r.mutex);
    std::vector<const TypeInfo*> out;
    out.reserve(r.types.size());
    for (const auto& t : r.types) out.push_back(t.get());
    return out;
}

std::string TypeRegistry::FullNameFromCpp(const std::type_info& type) {
    int status = 0;
    // The demangled text is allocated with malloc, hence free as the deleter. If demangling fails,
    // the raw type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        // Only a double colon becomes a dot: "Engine::TimeSpan" gives "Engine.TimeSpan".
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    Registry& r = R();
    std::unique_lock lock(r.mutex);
    // The type is checked before the name, so a repeated registration returns the first entry and
    // drops the new one instead of throwing over its own name.
    if (auto it = r.byType.find(std::type_index(info->type())); it != r.byType.end())
        return *it->second;
    if (r.byName.count(info->fullName()))
        throw InvalidOperationException("The type name " + info->fullName() +
                                        " is already registered for another type");
    const TypeInfo* added = info.get();
    r.byName.emplace(added->fullName(), added);
    r.byType.emplace(std::type_index(added->type()), added);
    r.types.push_back(std::move(info));
    return *added;
}

// --- Deep copy through the registry ---------------------------------------------------------

namespace detail {

// Copies an object as its dynamic type and sets upcast to the staticType part of the copy. The
// returned pointer owns the whole copy, so it must be kept as long as that part is used. Returns
// null when either type is unregistered, the type has no copy operation, or staticType is not
// among its bases.
std::shared_ptr<void> CopyRegisteredDynamic(const std::type_info& dynamicType, const void* object,
                                            const std::type_info& staticType, void** upcast) {
    const TypeInfo* dynamic = TypeRegistry::Find(dynamicType);
    const TypeInfo* target = TypeRegistry::Find(staticType);
    if (!dynamic || !target) return nullptr;
    AnyRecord copy = dynamic->Copy(object);
    if (!copy) return nullptr;
    *upcast = dynamic->Upcast(copy.get(), *target);
    if (!*upcast) return nullptr;
    return copy.shared();
}

void WarnSharedOnce(const std::type_info& type, const char* reason) {
    static std::mutex mutex;
    static std::set<std::type_index> warned;
    {
        std::lock_guard lock(mutex);
        // Insertion fails for a type seen before, so each type is logged once, with the reason
        // given first. The lock ends before logging.
        if (!warned.insert(std::type_index(type)).second) return;
    }
    Debug::LogWarning(TypeRegistry::FullNameFromCpp(type) +
                      " is shared between callers instead of copied, because " + reason + ".");
}

}  // namespace detail

}  // namespace Engine
