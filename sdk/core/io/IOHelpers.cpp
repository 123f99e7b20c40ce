/*
 * Copies or renames whole files through the engine's file calls without interpreting their
 * contents.
 */
#include "sdk/core/io/IOHelpers.h"

#include <filesystem>

#include "engine/storage/CultureInfo.h"
#include "engine/storage/DateTime.h"
#include "engine/sys/File.h"

namespace Zantry::Moxel::Core::IO {

void IOHelpers::CopyIfMissing(const std::string& source, const std::string& destination) {
    // An existing destination wins, even if its contents differ from the source.
    if (::Engine::File::Exists(destination)) return;
    ::Engine::File::WriteAllBytes(destination, ::Engine::File::ReadAllBytes(source));
}

std::string IOHelpers::Quarantine(const std::string& path) {
    // The invariant culture keeps the stamp's calendar and digits independent of the device's
    // locale.
    const std::string target = path + ".corrupt-" +
                               ::Engine::DateTime::UtcNow().ToString(
                                   "yyyyMMddHHmmssfff", ::Engine::CultureInfo::InvariantCulture());
    ::Engine::File::Move(path, target);
    return target;
}

}  // namespace Zantry::Moxel::Core::IO
