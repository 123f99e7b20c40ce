/*
 * Keeps the text in the process and passes it on to an installed backend.
 */
#include "engine/core/Clipboard.h"

#include <utility>

namespace Engine {

namespace {
std::string& Local() {
    static std::string text;
    return text;
}
Clipboard::Backend& Installed() {
    static Clipboard::Backend backend;
    return backend;
}
}  // namespace

void Clipboard::SetText(const std::string& text) {
    // Stored even with a backend, so GetText still has this text when the backend has no get
    // function.
    Local() = text;
    if (Installed().set) Installed().set(text);
}

std::string Clipboard::GetText() {
    if (Installed().get) return Installed().get();
    return Local();
}

void Clipboard::SetBackend(Backend backend) {
    Installed() = std::move(backend);
}

}  // namespace Engine
