/*
 * Maps an error kind to its enumerator's spelling as a string literal, so the pointer stays valid
 * for the whole run and the caller has nothing to free.
 */
#include "engine/net/HttpError.h"

namespace Engine::Http {

const char* ErrorKindName(ErrorKind kind) {
    switch (kind) {
        case ErrorKind::None:
            return "None";
        case ErrorKind::Timeout:
            return "Timeout";
        case ErrorKind::Cancelled:
            return "Cancelled";
        case ErrorKind::ConnectionRefused:
            return "ConnectionRefused";
        case ErrorKind::NameNotResolved:
            return "NameNotResolved";
        case ErrorKind::Tls:
            return "Tls";
        case ErrorKind::TooLarge:
            return "TooLarge";
        case ErrorKind::ConnectionLost:
            return "ConnectionLost";
        case ErrorKind::Decoding:
            return "Decoding";
        case ErrorKind::InvalidRequest:
            return "InvalidRequest";
        case ErrorKind::Network:
            return "Network";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast. Leaving out a
    // default lets compilers warn about a kind without a case.
    return "Network";
}

}  // namespace Engine::Http
