#include "engine/android/AndroidJavaException.h"

namespace Engine::Android {

AndroidJavaException::AndroidJavaException(std::string javaClass, std::string detail)
    : Engine::Exception(detail.empty() ? javaClass : javaClass + ": " + detail),
      javaClass_(std::move(javaClass)),
      detail_(std::move(detail)) {}

void ThrowJava(const std::string& javaClass, const std::string& detail) {
    throw AndroidJavaException(javaClass, detail);
}

}  // namespace Engine::Android
