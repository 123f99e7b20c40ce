#pragma once

namespace OstrimCore {

// The platform a build runs on, as the replay session tells them apart.
enum class OstrimPlatformKind { Ios = 0, Editor = 1, Android = 2, Other = 3 };

}  // namespace OstrimCore
