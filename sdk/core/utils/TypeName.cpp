#include "sdk/core/utils/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Zantry::Moxel::Core::Utils {

namespace {
std::string Readable(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    const std::string name = status == 0 && demangled ? std::string(demangled.get()) : mangled;
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}
}  // namespace

std::string TypeName::Of(const std::type_info& type) {
    return Readable(type.name());
}

std::string TypeName::Of(std::type_index type) {
    return Readable(type.name());
}

std::string TypeName::ShortName(const std::string& fullName) {
    const std::string name = fullName.substr(0, fullName.find('<'));
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(dot + 1);
}

}  // namespace Zantry::Moxel::Core::Utils
