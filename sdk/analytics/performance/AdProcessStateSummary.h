#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/analytics/performance/AdMemoryFormat.h"
#include "sdk/analytics/performance/AdProcessState.h"

namespace Zantry::Moxel::Internal::Analytics {

// The process state summary written while an interstitial or rewarded ad is on screen:
// "v1|<type>|<network>|<available MB>|<resident MB>|<shown at, Unix ms>", at most 128 UTF-8
// bytes. The platform keeps the last one written with the process and hands it back in the
// exit history, so a later session can tell that a kill happened during an ad.
class AdProcessStateSummary {
public:
    static constexpr size_t MaxBytes = 128;
    static constexpr const char* AdTypeInterstitial = "fs";
    static constexpr const char* AdTypeRewarded = "rv";
    static constexpr const char* Version = "v1";
    static constexpr char Separator = '|';
    static constexpr size_t FieldCount = 6;
    static constexpr int32_t NoActiveFormat = -1;

    // Takes the summary for `format` and writes it.
    static void Set(AdMemoryFormat format, const std::string& adNetwork, int32_t availableMbyte,
                    int32_t residentMbyte, int64_t shownAtMs);
    // Clears the summary only when `format` holds it.
    static void Clear(AdMemoryFormat format);

    static std::string Encode(const std::string& adType, const std::string& adNetwork,
                              int32_t availableMbyte, int32_t residentMbyte, int64_t shownAtMs);
    static std::optional<AdProcessState> TryDecode(const std::optional<std::string>& summary);
    // The longest leading part of `text` within `budget` UTF-8 bytes that ends on a whole
    // character.
    static std::string TruncateUtf8(const std::string& text, int64_t budget);
    static const char* AdTypeOf(AdMemoryFormat format);

    struct Internal {
        static int32_t ActiveFormat();
        static void Reset();
    };

private:
    static void Write(const std::string& summary);
};

}  // namespace Zantry::Moxel::Internal::Analytics
