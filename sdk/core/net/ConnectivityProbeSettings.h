#pragma once

#include <string>

namespace Engine {
class WebRequest;
}

namespace Zantry::Moxel::Core::Net {

// The captive-portal check the probe provider fetches, and how its answer is judged.
class ConnectivityProbeSettings {
public:
    // No built-in address: a deployment names its probe in CoreSettings' ConnectivityProbeUrl.
    // Without one a check fails at once with a line naming that setting, and nothing is sent.
    static constexpr const char* DefaultProbeUrl = "";
    static constexpr const char* DefaultExpectedResponse =
        "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>";

    // The request succeeded and its text contains the expected text, ignoring case; an
    // empty expected text accepts any success.
    static bool IsProbeSuccessful(const ::Engine::WebRequest& request,
                                  const std::string& expectedResponse);
};

}  // namespace Zantry::Moxel::Core::Net
