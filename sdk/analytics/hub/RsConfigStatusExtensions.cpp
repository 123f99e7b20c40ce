/*
 * Maps each status enumeration to its fixed text through a switch, one overload per type. A value
 * that matches no case falls out of the switch into a shared helper that throws. The texts are
 * part of the sent records, so changing one changes the data its readers see.
 */
#include "sdk/analytics/hub/RsConfigStatusExtensions.h"

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
// The noreturn mark tells the compiler that the string functions ending in this call need no
// return after it. For "step" the message ends in (Parameter 'step').
[[noreturn]] void OutOfRange(const char* parameter) {
    throw Engine::ArgumentOutOfRangeException(
        std::string("Specified argument was out of the range of valid values. (Parameter '") +
        parameter + "')");
}
}  // namespace

std::string RsConfigStatusExtensions::ToApiString(RsConfigStatusStep step) {
    // There is no default case, so compilers that check switches can warn when a new enumerator
    // has no text.
    switch (step) {
        case RsConfigStatusStep::Call:
            return "call";
        case RsConfigStatusStep::ApplyConfig:
            return "apply_config";
        case RsConfigStatusStep::Status:
            return "status";
    }
    // Reached only by a value without a case, such as one cast from 9.
    OutOfRange("step");
}

std::string RsConfigStatusExtensions::ToApiString(RsConfigStatusOrigin origin) {
    switch (origin) {
        case RsConfigStatusOrigin::Offloading:
            return "offloading";
        case RsConfigStatusOrigin::Engine:
            return "engine";
        case RsConfigStatusOrigin::Cache:
            return "cache";
        case RsConfigStatusOrigin::NoCache:
            return "no_cache";
    }
    OutOfRange("origin");
}

std::string RsConfigStatusExtensions::ToApiString(ConfigHttpHeadersStatus status) {
    switch (status) {
        case ConfigHttpHeadersStatus::NotStarted:
            return "not_started";
        case ConfigHttpHeadersStatus::Received:
            return "received";
        case ConfigHttpHeadersStatus::Faulted:
            return "faulted";
        case ConfigHttpHeadersStatus::Canceled:
            return "canceled";
    }
    OutOfRange("status");
}

std::string RsConfigStatusExtensions::ToApiString(ConfigContentEncoding encoding) {
    switch (encoding) {
        // No encoding is sent as the word "none", not as an empty text.
        case ConfigContentEncoding::None:
            return "none";
        case ConfigContentEncoding::Br:
            return "br";
        case ConfigContentEncoding::Gzip:
            return "gzip";
        case ConfigContentEncoding::Deflate:
            return "deflate";
    }
    OutOfRange("encoding");
}

}  // namespace Zantry::Moxel::Internal::Analytics
