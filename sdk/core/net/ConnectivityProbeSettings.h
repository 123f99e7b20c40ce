#pragma once

#include <string>

namespace Engine {
class WebRequest;
}

namespace Zantry::Moxel::Core::Net {

// The captive-portal check the probe provider fetches, and how its answer is judged.
class ConnectivityProbeSettings {
public:
    static constexpr const char* DefaultProbeUrl = "https://captive.zantry.io/hotspot-detect.html";
    static constexpr const char* DefaultExpectedResponse =
        "<HTML><HEAD><TITLE>Success</TITLE></HEAD><BODY>Success</BODY></HTML>";

    // The request succeeded and its text contains the expected text, ignoring case; an
    // empty expected text accepts any success.
    static bool IsProbeSuccessful(const ::Engine::WebRequest& request,
                                  const std::string& expectedResponse);
};

}  // namespace Zantry::Moxel::Core::Net
