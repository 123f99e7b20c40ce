#pragma once

#include <string>

#include "engine/android/JavaObject.h"

namespace Engine::Android {

// A Java interface implemented by our code and handed to Java as an argument. Java-side
// code calls it on whatever thread it runs on; the calling thread is attached for the
// call. Define the methods (DefineMethod) before handing the proxy over; handlers must be
// thread-safe when the interface is called off the main thread.
//
//   auto listener = std::make_shared<AndroidJavaProxy>("com.example.Monitor$Listener");
//   listener->DefineMethod("onChange", [this](const JavaArgs& a) { ...; return JavaValue(); });
class AndroidJavaProxy : public JavaObject {
public:
    explicit AndroidJavaProxy(std::string javaInterface);

    const std::string& javaInterface() const { return className(); }

    JavaValue Invoke(const std::string& method, const JavaArgs& args) override;
};

}  // namespace Engine::Android
