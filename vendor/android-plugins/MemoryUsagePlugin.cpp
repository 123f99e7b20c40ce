#include "vendor/android-plugins/MemoryUsagePlugin.h"

#include "engine/android/AndroidJavaException.h"
#include "engine/android/JavaRuntime.h"
#include "engine/android/MachineFacts.h"

namespace Vendor::AndroidPlugins {

using Engine::Android::JavaArgs;
using Engine::Android::JavaClassDefinition;
using Engine::Android::JavaRuntime;
using Engine::Android::JavaValue;

void MemoryUsagePlugin::Register() {
    JavaRuntime::RegisterClass(JavaClassDefinition(ClassName).WithStaticMethod(
        "getSystemMemoryUsage", [](const JavaArgs& a) {
            a.Expect(1);
            if (!a.Object(0))
                Engine::Android::ThrowJava(Engine::Android::JavaExceptions::NullPointer,
                                           "activity must not be null");
            const auto memory = Engine::Android::MachineFacts::Memory();
            if (!memory.known) return JavaValue(int64_t{-1});
            return JavaValue(memory.totalBytes - memory.availableBytes);
        }));
}

}  // namespace Vendor::AndroidPlugins
