#include "sdk/core/identity/auth/GoogleSignInAuthConfig.h"

namespace UserAuthProvider {

std::string GoogleSignInAuthConfig::WebClientId;
GoogleSignInTokenMode GoogleSignInAuthConfig::TokenMode = GoogleSignInTokenMode::IdToken;

}  // namespace UserAuthProvider
