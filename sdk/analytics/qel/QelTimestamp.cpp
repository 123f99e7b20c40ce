#include "sdk/analytics/qel/QelTimestamp.h"

#include "sdk/analytics/hub/AnalyticsClock.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

void Digits(char*& out, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    out += width;
}

}  // namespace

// Written by hand rather than through a culture: the record is built for every event on
// the main thread, and the form never varies.
std::string QelTimestamp::Format(const ::Engine::DateTime& value) {
    char buffer[24];
    char* out = buffer;
    Digits(out, value.Year(), 4);
    *out++ = '-';
    Digits(out, value.Month(), 2);
    *out++ = '-';
    Digits(out, value.Day(), 2);
    *out++ = 'T';
    Digits(out, value.Hour(), 2);
    *out++ = ':';
    Digits(out, value.Minute(), 2);
    *out++ = ':';
    Digits(out, value.Second(), 2);
    *out++ = '.';
    Digits(out, value.Millisecond(), 3);
    *out++ = 'Z';
    return std::string(buffer, out);
}

std::string QelTimestamp::UtcNow() {
    return Format(AnalyticsClock::UtcNow());
}

std::string QelTimestamp::LocalNow() {
    return Format(AnalyticsClock::LocalNow());
}

}  // namespace Zantry::Moxel::Internal::Analytics
