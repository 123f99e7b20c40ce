/*
 * Keeps one process-wide session that accepts a configuration, tags each logged event with the
 * current user id and passes it to an in-memory buffer. Configure must succeed first: until then
 * SetUserId, Log and Disable change nothing. One mutex guards all the session's fields, and the
 * getters return copies taken under it. Log holds that mutex only long enough to take the buffer
 * and user id, then turns the properties into text and appends without it.
 */
#include "sdk/replay/core/OstrimSession.h"

#include <cstdint>
#include <string_view>

#include "engine/core/Exceptions.h"
#include "engine/storage/CultureInfo.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/Guid.h"
#include "engine/storage/NumberFormat.h"
#include "engine/storage/TimeSpan.h"
#include "sdk/replay/core/ReplayText.h"

namespace OstrimCore {

namespace {
template <class T>
bool Number(const std::any& value, std::string& out) {
    // The pointer form of any_cast gives null on a mismatch instead of throwing, and it matches
    // the exact type only: a stored short is not found by asking for int.
    if (const T* v = std::any_cast<T>(&value)) {
        out = Engine::NumberFormat::ToString(*v, {}, Engine::CultureInfo::InvariantCulture());
        return true;
    }
    return false;
}

template <class... T>
bool AnyNumber(const std::any& value, std::string& out) {
    // The fold over || stops at the first type that matches, so `out` is written at most once and
    // stays untouched when none does.
    return (Number<T>(value, out) || ...);
}
}  // namespace

OstrimSession& OstrimSession::Shared() {
    static OstrimSession session;
    return session;
}

void OstrimSession::ResetShared() {
    OstrimSession& s = Shared();
    std::lock_guard guard(s.lock_);
    s.options_ = {};
    // Drops only the session's own reference. A caller still holding the buffer keeps it alive,
    // and the next accepted Configure makes a new one.
    s.buffer_.reset();
    s.apiKey_.clear();
    s.userId_.reset();
    s.configured_ = false;
    s.enabled_ = false;
}

void OstrimSession::Configure(const std::string& apiKey, const OstrimOptions& options,
                              OstrimPlatformKind platform) {
    if (platform != OstrimPlatformKind::Ios || ReplayText::IsBlank(apiKey)) return;
    const OstrimOptions clamped = OstrimOptions::Clamp(options);
    std::string key = ReplayText::Trim(apiKey);
    std::lock_guard guard(lock_);
    apiKey_ = std::move(key);
    options_ = clamped;
    configured_ = true;
    // The buffer doubles as the mark of an earlier accepted call. Setting enabled_ outside this
    // branch would let a second Configure undo Disable, and making a new buffer would lose the
    // events logged so far.
    if (!buffer_) {
        enabled_ = true;
        buffer_ = std::make_shared<EventBuffer>(EventCapacity);
    }
}

void OstrimSession::SetUserId(const std::string& userId) {
    std::lock_guard guard(lock_);
    if (!configured_) return;
    userId_ = userId.empty() ? std::nullopt : std::optional<std::string>(userId);
}

void OstrimSession::Log(const std::string& eventName, const OstrimProperties* properties) noexcept {
    try {
        // The shared_ptr copy keeps the buffer alive after the lock is released, even if
        // ResetShared runs meanwhile. A Disable that arrives after the check below doesn't stop
        // this event from being appended.
        std::shared_ptr<EventBuffer> buffer;
        std::string userId;
        {
            std::lock_guard guard(lock_);
            if (!configured_ || !enabled_ || !buffer_) return;
            buffer = buffer_;
            userId = userId_.value_or("");
        }
        buffer->Append(eventName, userId, CopyProperties(properties));
    } catch (...) {
        // Logging must never break the caller's frame.
    }
}

void OstrimSession::Disable() {
    std::lock_guard guard(lock_);
    // The buffer is kept, so events logged before disabling stay readable through Buffer().
    if (configured_) enabled_ = false;
}

bool OstrimSession::IsConfigured() const {
    std::lock_guard guard(lock_);
    return configured_;
}
bool OstrimSession::IsEnabled() const {
    std::lock_guard guard(lock_);
    return enabled_;
}
std::string OstrimSession::ApiKey() const {
    std::lock_guard guard(lock_);
    return apiKey_;
}
std::optional<std::string> OstrimSession::UserId() const {
    std::lock_guard guard(lock_);
    return userId_;
}
OstrimOptions OstrimSession::Options() const {
    std::lock_guard guard(lock_);
    return options_;
}
std::shared_ptr<EventBuffer> OstrimSession::Buffer() const {
    std::lock_guard guard(lock_);
    return buffer_;
}

const std::shared_ptr<const BufferedEvent::PropertyMap>& OstrimSession::NoProperties() {
    static const std::shared_ptr<const BufferedEvent::PropertyMap> none =
        std::make_shared<const BufferedEvent::PropertyMap>();
    return none;
}

std::shared_ptr<const BufferedEvent::PropertyMap> OstrimSession::CopyProperties(
    const OstrimProperties* properties) {
    // A null pointer and an empty map both take the shared instance, which spares an allocation
    // for each plain event.
    if (!properties || properties->empty()) return NoProperties();
    auto copy = std::make_shared<BufferedEvent::PropertyMap>();
    for (const auto& [key, value] : *properties) {
        if (key.empty()) continue;
        // The right side of an assignment is evaluated before the left, so when FormatValue
        // throws, operator[] hasn't yet inserted an empty entry for the key.
        try {
            (*copy)[key] = FormatValue(value);
        } catch (const std::exception&) {
            // One value that cannot be written as text costs only its own entry.
        }
    }
    return copy;
}

std::string OstrimSession::FormatValue(const std::any& value) {
    if (!value.has_value()) return "";
    if (const auto* s = std::any_cast<std::string>(&value)) return *s;
    if (const auto* s = std::any_cast<std::string_view>(&value)) return std::string(*s);
    // A string literal stored in std::any decays to const char*, so it arrives here and not at the
    // std::string case. A null pointer gives "" because building a string from it would be
    // undefined.
    if (const auto* s = std::any_cast<const char*>(&value)) return *s ? *s : "";
    if (const auto* s = std::any_cast<char*>(&value)) return *s ? *s : "";
    if (const auto* b = std::any_cast<bool>(&value)) return *b ? "true" : "false";
    if (std::any_cast<std::nullptr_t>(&value)) return "";
    std::string out;
    // Since types must match exactly, each integer width is listed by itself. A type that isn't
    // listed, such as plain char, goes on to the exception below.
    if (AnyNumber<int, long, long long, unsigned, unsigned long, unsigned long long, short,
                  unsigned short, signed char, unsigned char, double, float>(value, out))
        return out;
    const auto& invariant = Engine::CultureInfo::InvariantCulture();
    if (const auto* d = std::any_cast<Engine::DateTime>(&value)) return d->ToString({}, invariant);
    if (const auto* g = std::any_cast<Engine::Guid>(&value)) return g->ToString();
    if (const auto* t = std::any_cast<Engine::TimeSpan>(&value)) return t->ToString();
    // CopyProperties catches this and leaves the entry out; a direct caller of FormatValue has to
    // handle it.
    throw Engine::FormatException(std::string("A property value of type ") + value.type().name() +
                                  " has no text form.");
}

}  // namespace OstrimCore
