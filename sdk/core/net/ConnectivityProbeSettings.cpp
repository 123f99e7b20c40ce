/*
 * Judges a finished web request as a passed or failed connectivity probe, first by its result and
 * then by a search of its text.
 */
#include "sdk/core/net/ConnectivityProbeSettings.h"

#include <algorithm>

#include "engine/net/WebRequest.h"

namespace Zantry::Moxel::Core::Net {

namespace {
// Folds ASCII letters only, so the comparison doesn't depend on the locale; other bytes must match
// exactly.
char Fold(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
}  // namespace

bool ConnectivityProbeSettings::IsProbeSuccessful(const ::Engine::WebRequest& request,
                                                  const std::string& expectedResponse) {
    if (request.result() != ::Engine::WebRequest::Result::Success) return false;
    if (expectedResponse.empty()) return true;
    const std::string& text = request.text();
    return std::search(text.begin(), text.end(), expectedResponse.begin(), expectedResponse.end(),
                       [](char a, char b) { return Fold(a) == Fold(b); }) != text.end();
}

}  // namespace Zantry::Moxel::Core::Net
