/*
 * Rebuilds a readable "type: message" text from an exception_ptr by rethrowing it and demangling
 * the type's name.
 */
#include "sdk/ads/quav/QuavExceptionText.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace Zantry::QUAV::Internal {

namespace {
std::string TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // __cxa_demangle allocates with malloc, hence the free deleter; if it fails, the raw type name
    // stands in.
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}
}  // namespace

std::string QuavExceptionText(std::exception_ptr error) {
    if (!error) return "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        // typeid on the reference gives the thrown object's own type.
        return TypeName(typeid(e)) + ": " + e.what();
    } catch (...) {
        return "unknown exception";
    }
}

}  // namespace Zantry::QUAV::Internal
