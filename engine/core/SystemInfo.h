#pragma once

#include <string>

namespace Engine {

// Facts about the device the program runs on.
class SystemInfo {
public:
    // An identifier of this installation: 32 lower-case hexadecimal digits, made at first use
    // and kept in the persistent data folder, so it stays the same across restarts and
    // changes with a reinstall (a fresh folder). Never empty: when the folder cannot be
    // written the id made is kept in memory for the process. Safe from any thread.
    static std::string deviceUniqueIdentifier();
};

}  // namespace Engine
