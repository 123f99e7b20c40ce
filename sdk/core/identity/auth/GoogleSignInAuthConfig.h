#pragma once

#include <cstdint>
#include <string>

namespace UserAuthProvider {

enum class GoogleSignInTokenMode : int32_t { IdToken = 0, AuthCode = 1 };

// The Google sign-in configuration, copied from the identity settings when the package
// initialises. Main thread.
class GoogleSignInAuthConfig {
public:
    static std::string WebClientId;
    static GoogleSignInTokenMode TokenMode;
};

}  // namespace UserAuthProvider
