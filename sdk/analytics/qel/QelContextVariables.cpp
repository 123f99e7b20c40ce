#include "sdk/analytics/qel/QelContextVariables.h"

#include "engine/core/Exceptions.h"
#include "sdk/analytics/qel/GlobalContext.h"
#include "sdk/analytics/qel/PerEventContext.h"
#include "sdk/analytics/qel/QelJsonWriter.h"
#include "sdk/analytics/qel/QelLog.h"
#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

std::string LowerWithUnderscores(std::string_view key) {
    std::string text(key);
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        else if (c == ' ')
            c = '_';
    }
    return text;
}

// "^[a-z_][a-z_0-9]*$". Normalising leaves such a key as it is, so distinct ones stay distinct.
bool IsNormalKey(std::string_view key) {
    if (key.empty()) return false;
    for (size_t i = 0; i < key.size(); ++i) {
        const char c = key[i];
        const bool letter = (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

// The common case, written straight from the event's context: every key already normal and
// no list or map to reject, so nothing is renamed, merged or logged.
bool WriteAsItIs(QelJsonWriter& writer, const AnalyticsDictionary& own) {
    for (const auto& entry : own)
        if (!IsNormalKey(entry.key) || entry.value.Get<AnalyticsList>() ||
            entry.value.Get<AnalyticsDictionary>())
            return false;
    writer.BeginObject();
    for (const auto& entry : own) {
        if (entry.value.IsNone()) continue;
        writer.Key(entry.key);
        writer.Value(entry.value);
    }
    writer.EndObject();
    return true;
}

}  // namespace

std::optional<AnalyticsDictionary> QelContextVariables::Merge(
    const std::string& eventName, const AnalyticsDictionary* own, const GlobalContext& global,
    const EventSpecificContext& specific) {
    std::optional<AnalyticsDictionary> merged;
    if (own) merged = *own;
    const auto& globalEntries = global.GetParameters();
    if (!globalEntries.empty()) {
        if (!merged) merged.emplace();
        for (const auto& entry : globalEntries)
            if (!merged->ContainsKey(entry.key)) merged->Set(entry.key, entry.value);
    }
    if (const auto* forEvent = specific.GetEventParameters(eventName)) {
        if (!merged) merged.emplace();
        for (const auto& entry : *forEvent) merged->Set(entry.key, entry.value);
    }
    return merged;
}

std::optional<std::string> QelContextVariables::NormalizeKey(std::string_view key) {
    std::string normalized = LowerWithUnderscores(key);
    if (!IsNormalKey(normalized)) return std::nullopt;
    return normalized;
}

AnalyticsDictionary QelContextVariables::Convert(const AnalyticsDictionary& merged) {
    AnalyticsDictionary checked;
    for (const auto& entry : merged) {
        auto normalized = NormalizeKey(entry.key);
        if (!normalized) {
            QelLog::Exception(kLogTag,
                              ::Engine::ArgumentException(
                                  "Context Property name '" + LowerWithUnderscores(entry.key) +
                                  "' on ZantryAnalytics event is invalid. Property name must match "
                                  "pattern \"^[a-z_][a-z_0-9]*$\""));
            continue;
        }
        if (entry.value.IsNone()) continue;
        std::string rejectedType;
        if (entry.value.Get<AnalyticsList>())
            rejectedType = Core::Utils::TypeName::Of<AnalyticsList>();
        else if (entry.value.Get<AnalyticsDictionary>())
            rejectedType = Core::Utils::TypeName::Of<AnalyticsDictionary>();
        if (!rejectedType.empty()) {
            QelLog::Exception(kLogTag,
                              ::Engine::ArgumentException(
                                  "Context Property value on ZantryAnalytics event must not be an "
                                  "object of type " +
                                  rejectedType));
            continue;
        }
        checked.Set(*normalized, entry.value);
    }
    return checked;
}

std::optional<std::string> QelContextVariables::Build(const std::string& eventName,
                                                      const AnalyticsDictionary* own,
                                                      const GlobalContext& global,
                                                      const EventSpecificContext& specific,
                                                      bool* dumpedForm) {
    QelJsonWriter writer(256);
    // The event's own context alone needs no merged copy.
    if (own && global.GetParameters().empty() && !specific.GetEventParameters(eventName)) {
        if (!WriteAsItIs(writer, *own)) writer.Object(Convert(*own));
        if (dumpedForm) *dumpedForm = writer.InDumpedForm();
        return writer.Take();
    }
    auto merged = Merge(eventName, own, global, specific);
    if (!merged) return std::nullopt;
    writer.Object(Convert(*merged));
    if (dumpedForm) *dumpedForm = writer.InDumpedForm();
    return writer.Take();
}

}  // namespace Zantry::Moxel::Internal::Analytics
