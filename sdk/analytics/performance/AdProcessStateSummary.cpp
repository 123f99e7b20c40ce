/*
 * Keeps a short text about the fullscreen ad on screen with Android, so that a later launch can
 * read it from the process's exit record. Set encodes the ad and writes the text, Clear writes an
 * empty one, and TryDecode turns such text back into fields. One atomic remembers which format
 * wrote last, so that the end of another format does not erase its summary. Writing is best
 * effort: on older systems, or when the call throws, nothing reaches the caller.
 */
#include "sdk/analytics/performance/AdProcessStateSummary.h"

#include <atomic>
#include <exception>
#include <vector>

#include "engine/android/AndroidJavaObject.h"
#include "sdk/analytics/performance/AndroidActivityManager.h"
#include "sdk/analytics/performance/DecimalText.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
// Android 11, the first API level with setProcessStateSummary.
constexpr int32_t kSummarySdk = 30;

std::atomic<int32_t> activeFormat{AdProcessStateSummary::NoActiveFormat};

// Writes an unavailable (negative) figure as an empty field, so a -1 does not end up in the text.
std::string Number(int64_t value) {
    return value < 0 ? std::string() : DecimalText::Format(value);
}

// In UTF-8 the bytes after a character's first one have the bits 10xxxxxx: 0x8E matches, the lead
// byte 0xF0 does not.
bool IsContinuationByte(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
}  // namespace

const char* AdProcessStateSummary::AdTypeOf(AdMemoryFormat format) {
    return format == AdMemoryFormat::Interstitial ? AdTypeInterstitial : AdTypeRewarded;
}

std::string AdProcessStateSummary::TruncateUtf8(const std::string& text, int64_t budget) {
    if (budget <= 0) return {};
    if (static_cast<int64_t>(text.size()) <= budget) return text;
    // The text is longer than the budget here, so text[cut] is a valid index.
    size_t cut = static_cast<size_t>(budget);
    // Never inside a character (a surrogate pair is one four-byte character here).
    while (cut > 0 && IsContinuationByte(static_cast<unsigned char>(text[cut]))) --cut;
    return text.substr(0, cut);
}

// Only the network name is shortened; the other fields are kept whole, so the result still
// decodes.
std::string AdProcessStateSummary::Encode(const std::string& adType, const std::string& adNetwork,
                                          int32_t availableMbyte, int32_t residentMbyte,
                                          int64_t shownAtMs) {
    const std::string prefix = std::string(Version) + Separator + adType + Separator;
    const std::string suffix = std::string(1, Separator) + Number(availableMbyte) + Separator +
                               Number(residentMbyte) + Separator + Number(shownAtMs);
    std::string network = adNetwork;
    // A separator inside the name would add a field and make the decoder reject the text. The
    // replacement is one byte too, so the length stays the same.
    for (char& c : network)
        if (c == Separator) c = '_';
    // Signed arithmetic: if the fixed parts alone exceeded the limit, the budget would go negative
    // and the name would be cut to nothing.
    const int64_t budget = static_cast<int64_t>(MaxBytes) - static_cast<int64_t>(prefix.size()) -
                           static_cast<int64_t>(suffix.size());
    return prefix + TruncateUtf8(network, budget) + suffix;
}

std::optional<AdProcessState> AdProcessStateSummary::TryDecode(
    const std::optional<std::string>& summary) {
    if (!summary || summary->empty()) return std::nullopt;
    // Starts with one field, so five separators make six fields, and adjacent separators keep
    // their empty field.
    std::vector<std::string> fields(1);
    for (const char c : *summary) {
        if (c == Separator)
            fields.emplace_back();
        else
            fields.back() += c;
    }
    if (fields.size() != FieldCount || fields[0] != Version) return std::nullopt;
    if (fields[1] != AdTypeInterstitial && fields[1] != AdTypeRewarded) return std::nullopt;
    AdProcessState state;
    state.AdType = fields[1];
    state.AdNetwork = fields[2];
    state.AvailableMbyte = static_cast<int32_t>(DecimalText::ParseOrUnavailable(fields[3]));
    state.ResidentMbyte = static_cast<int32_t>(DecimalText::ParseOrUnavailable(fields[4]));
    state.ShownAtMs = DecimalText::ParseOrUnavailable(fields[5]);
    return state;
}

void AdProcessStateSummary::Set(AdMemoryFormat format, const std::string& adNetwork,
                                int32_t availableMbyte, int32_t residentMbyte, int64_t shownAtMs) {
    // The latest show takes over: after an interstitial and then a rewarded show, only the
    // rewarded end clears the summary.
    activeFormat.store(static_cast<int32_t>(format));
    Write(Encode(AdTypeOf(format), adNetwork, availableMbyte, residentMbyte, shownAtMs));
}

void AdProcessStateSummary::Clear(AdMemoryFormat format) {
    int32_t expected = static_cast<int32_t>(format);
    // Compares and resets in one step, so of two ends of the same format only the first writes. If
    // another format is active, nothing changes.
    if (activeFormat.compare_exchange_strong(expected, NoActiveFormat)) Write(std::string());
}

void AdProcessStateSummary::Write(const std::string& summary) {
    try {
        std::lock_guard<std::mutex> lock(AndroidActivityManager::Lock());
        // Checked before the manager is fetched, so older systems make no Java call for the
        // summary.
        if (AndroidActivityManager::SdkInt() < kSummarySdk) return;
        Engine::Android::AndroidJavaObject manager;
        if (!AndroidActivityManager::TryGet(manager)) return;
        manager.Call("setProcessStateSummary",
                     std::vector<uint8_t>(summary.begin(), summary.end()));
    } catch (const std::exception&) {
        // Without a summary the exit report simply cannot tell an ad was on screen.
    }
}

int32_t AdProcessStateSummary::Internal::ActiveFormat() {
    return activeFormat.load();
}

// Forgets the active format only; a summary already handed to Android stays there.
void AdProcessStateSummary::Internal::Reset() {
    activeFormat.store(NoActiveFormat);
}

}  // namespace Zantry::Moxel::Internal::Analytics
