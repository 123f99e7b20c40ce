/*
 * Remembers what the server echoed about the player and merges it into outgoing parameters, so
 * progress this device lacks is still reported. ApplyEcho turns an echo into stored entries
 * measured against the local facts, and Restore later combines those entries with the local facts
 * of that moment. Both see the device through the account baseline, so the two calculations share
 * one starting point. The document is loaded from the blackboard on first use, held in one static
 * state, and written back after changes. Binding a different identity discards it.
 */
#include "sdk/startup/remoteconfig/params/PlayerProfileCache.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "sdk/core/blackboard/Blackboard.h"
#include "sdk/startup/remoteconfig/document/ZantryOrvelLogger.h"
#include "sdk/startup/remoteconfig/integration/ZantryOrvelHost.h"
#include "sdk/startup/remoteconfig/params/AccountBaseline.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamFormat.h"
#include "sdk/startup/remoteconfig/params/ZantryOrvelParamTable.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

namespace {

using Blackboard = Common::Blackboard;
using Json = nlohmann::ordered_json;

struct ProfileState {
    PlayerProfileDocument document;
    bool loaded = false;
};

ProfileState& S() {
    static ProfileState state;
    return state;
}

Json OptionalText(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

// An absent key and a null both read as no value; any other non-string makes get throw, and Load
// then drops the whole cache.
std::optional<std::string> ReadOptionalText(const Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return std::nullopt;
    return it->get<std::string>();
}

void Save() {
    // Reads the state directly rather than through Load, so Load can call it while it is still
    // finishing.
    const PlayerProfileDocument& doc = S().document;
    Json values = Json::object();
    for (const auto& [name, value] : doc.Values)
        values[name] = Json{{"Amount", value.Amount},
                            {"Text", OptionalText(value.Text)},
                            {"Baseline", OptionalText(value.Baseline)}};
    const Json json{{"Identity", OptionalText(doc.Identity)}, {"Values", values}};
    Blackboard::SetPersistent(PlayerProfileCache::Key, json.dump());
}

PlayerProfileDocument& Load() {
    ProfileState& s = S();
    if (s.loaded) return s.document;
    // Set first, so a missing or unreadable cache is dealt with once and later calls return the
    // document in memory.
    s.loaded = true;
    s.document = {};
    const std::string text = Blackboard::HasKey(PlayerProfileCache::Key)
                                 ? Blackboard::Get<std::string>(PlayerProfileCache::Key, "")
                                 : std::string();
    if (text.empty()) return s.document;
    try {
        const Json json = Json::parse(text);
        if (json.is_null()) return s.document;
        if (!json.is_object()) throw std::runtime_error("the profile is not a JSON object");
        // Filled separately and moved into the state only once everything has parsed.
        PlayerProfileDocument doc;
        doc.Identity = ReadOptionalText(json, "Identity");
        bool dropped = false;
        if (const auto values = json.find("Values"); values != json.end() && !values->is_null()) {
            if (!values->is_object())
                throw std::runtime_error("the profile's values are not a map");
            for (const auto& [name, value] : values->items()) {
                if (value.is_null()) {
                    // Null entries are skipped and remembered, so the cleaned document is written
                    // back below and they are gone at the next load.
                    dropped = true;
                    continue;
                }
                RestoredParam param;
                if (const auto amount = value.find("Amount");
                    amount != value.end() && !amount->is_null())
                    param.Amount = amount->get<double>();
                param.Text = ReadOptionalText(value, "Text");
                param.Baseline = ReadOptionalText(value, "Baseline");
                doc.Values.emplace_back(name, param);
            }
        }
        s.document = std::move(doc);
        // Must follow the move above, because Save writes what the state holds.
        if (dropped) Save();
    } catch (const std::exception& e) {
        ZantryOrvelLogger::Main().WarnTag(
            PlayerProfileCache::LogTag,
            std::string("Unreadable profile cache, dropping it: ") + e.what());
        Blackboard::Remove(PlayerProfileCache::Key);
        s.document = {};
    }
    return s.document;
}

RestoredParam* FindStored(PlayerProfileDocument& doc, const std::string& name) {
    const auto it = std::find_if(doc.Values.begin(), doc.Values.end(),
                                 [&](const auto& entry) { return entry.first == name; });
    return it == doc.Values.end() ? nullptr : &it->second;
}

// True when it changed the document.
bool Store(PlayerProfileDocument& doc, const std::string& name, const RestoredParam& value) {
    // Entries form a list, so an existing name is updated in place to keep names unique and their
    // order stable. An equal value reports no change, which spares ApplyEcho a write.
    if (RestoredParam* stored = FindStored(doc, name)) {
        if (*stored == value) return false;
        *stored = value;
        return true;
    }
    doc.Values.emplace_back(name, value);
    return true;
}

double LocalNumberOrZero(const IPlayerLocalFacts& facts, const std::string& name) {
    double value = 0;
    return facts.TryGetNumber(name, value) ? value : 0;
}

// The local value as the Derived entries record it: "R" for numbers, the text otherwise.
std::optional<std::string> LocalText(const IPlayerLocalFacts& facts,
                                     const ZantryOrvelParamDescriptor& descriptor) {
    // The number becomes text so that it can be compared with a stored Baseline as a plain string.
    if (descriptor.JsonKind == ZantryOrvelParamJsonKind::Number) {
        double value = 0;
        if (!facts.TryGetNumber(descriptor.Name, value)) return std::nullopt;
        return ZantryOrvelParamFormat::RoundTrip(value);
    }
    std::string text;
    if (!facts.TryGetText(descriptor.Name, text)) return std::nullopt;
    return text;
}

}  // namespace

ZantryOrvelParameters PlayerProfileCache::Restore(const ZantryOrvelParameters& parameters) {
    // The baseline is applied first, so the stored entries below are laid over parameters already
    // restarted for the current account.
    const ZantryOrvelParameters restarted = AccountBaseline::Restart(parameters, DeviceFacts());
    const PlayerProfileDocument& doc = Load();
    if (doc.Values.empty()) return restarted;
    ZantryOrvelParameters out = restarted;
    const auto facts = LocalFacts();
    for (const auto& [name, stored] : doc.Values) {
        const ZantryOrvelParamDescriptor descriptor = ZantryOrvelParamTable::Describe(name);
        std::optional<std::string> resolved;
        switch (descriptor.WriteBack) {
            case ZantryOrvelParamWriteBack::Additive:
                // The stored amount is what the server had beyond this device, so local progress
                // keeps adding to it: a stored 100 and a local 23 give 123.
                resolved = ZantryOrvelParamFormat::TwoDecimals(LocalNumberOrZero(*facts, name) +
                                                               stored.Amount);
                break;
            case ZantryOrvelParamWriteBack::HighWater:
                // The larger one wins: local 900 against stored 1500 sends 1500, and a local 1600
                // would send 1600.
                resolved = ZantryOrvelParamFormat::TwoDecimals(
                    std::max(LocalNumberOrZero(*facts, name), stored.Amount));
                break;
            case ZantryOrvelParamWriteBack::Derived:
                // Only while the local value has not moved since the echo was kept.
                if (LocalText(*facts, descriptor) != stored.Baseline) continue;
                if (descriptor.JsonKind == ZantryOrvelParamJsonKind::Number)
                    resolved = ZantryOrvelParamFormat::TwoDecimals(stored.Amount);
                else
                    resolved = stored.Text;
                break;
            case ZantryOrvelParamWriteBack::Never:
                continue;
        }
        // A text entry stored without text has nothing to send, so the parameter keeps the value
        // it had.
        if (!resolved) continue;
        const auto it = std::find_if(out.begin(), out.end(),
                                     [&](const auto& entry) { return entry.first == name; });
        if (it != out.end())
            it->second = *resolved;
        else
            out.emplace_back(name, *resolved);
    }
    return out;
}

void PlayerProfileCache::ApplyEcho(const std::shared_ptr<const ZantryOrvelParamEcho>& echo) {
    // An empty echo leaves every stored entry as it is; likewise, a name missing from an echo
    // keeps its earlier entry.
    if (!echo || echo->Count() == 0) return;
    PlayerProfileDocument& doc = Load();
    const auto facts = LocalFacts();
    bool changed = false;
    for (const ZantryOrvelParamDescriptor& descriptor : ZantryOrvelParamTable::Known()) {
        const std::string& name = descriptor.Name;
        switch (descriptor.WriteBack) {
            case ZantryOrvelParamWriteBack::Additive: {
                int64_t echoed = 0;
                if (!echo->TryGetLong(name, echoed)) break;
                RestoredParam value;
                value.Amount =
                    std::max(0.0, static_cast<double>(echoed) - LocalNumberOrZero(*facts, name));
                changed |= Store(doc, name, value);
                break;
            }
            case ZantryOrvelParamWriteBack::HighWater: {
                double echoed = 0;
                if (!echo->TryGetDouble(name, echoed)) break;
                RestoredParam value;
                // Stored as echoed, even when lower than the entry before it; the comparison with
                // the local value waits until Restore.
                value.Amount = echoed;
                changed |= Store(doc, name, value);
                break;
            }
            case ZantryOrvelParamWriteBack::Derived: {
                RestoredParam value;
                if (descriptor.JsonKind == ZantryOrvelParamJsonKind::Number) {
                    if (!echo->TryGetDouble(name, value.Amount)) break;
                } else {
                    std::string text;
                    if (!echo->TryGetString(name, text)) break;
                    value.Text = text;
                }
                // Records the local value the echo was received against. Say "30" is echoed while
                // the local text is "12": Restore sends "30" until the local text changes. If it
                // is "13" when "30" is echoed again, the baseline stays "12", so the older echo
                // does not cover the newer local value. With no local value the baseline is empty,
                // and the entry applies while there is still none.
                value.Baseline = LocalText(*facts, descriptor);
                // The same echo again keeps the first baseline.
                if (const RestoredParam* stored = FindStored(doc, name);
                    value.Baseline && stored && stored->Amount == value.Amount &&
                    stored->Text == value.Text)
                    break;
                changed |= Store(doc, name, value);
                break;
            }
            case ZantryOrvelParamWriteBack::Never:
                break;
        }
    }
    if (changed) Save();
}

bool PlayerProfileCache::BindIdentity(const std::optional<std::string>& identity) {
    if (!identity || identity->empty()) return false;
    PlayerProfileDocument& doc = Load();
    if (doc.Identity == identity) return false;
    // Values kept before any identity was known are adopted by the first one bound; only replacing
    // a known identity drops them and returns true.
    const bool dropped = doc.Identity && !doc.Identity->empty();
    if (dropped) Drop();
    // Has to come after Drop, which clears the identity along with the values and removes the
    // stored key that Save then writes anew.
    S().document.Identity = identity;
    Save();
    return dropped;
}

void PlayerProfileCache::Drop() {
    S().document = {};
    // The empty document is now the valid one, so the next Load must not go back to the store.
    S().loaded = true;
    Blackboard::Remove(Key);
}

void PlayerProfileCache::CaptureAccountBaseline(bool signOutHoldWasOn) {
    // Marks are taken from the raw device, not from LocalFacts. With device 50 and an old mark of
    // 40 the view says 10; marking 10 would make the next account start at 40 instead of 0.
    AccountBaseline::Capture(DeviceFacts(), signOutHoldWasOn);
}

bool PlayerProfileCache::HoldsAnything() {
    const PlayerProfileDocument& doc = Load();
    // A bound identity counts even when no values are stored.
    return !doc.Values.empty() || (doc.Identity && !doc.Identity->empty());
}

std::shared_ptr<const IPlayerLocalFacts> PlayerProfileCache::DeviceFacts() {
    // Replacing null here lets the rest of this class use the facts without checking the pointer.
    auto facts = ZantryOrvelHost::LocalFacts();
    return facts ? facts : NoPlayerLocalFacts::Instance();
}

std::shared_ptr<const IPlayerLocalFacts> PlayerProfileCache::LocalFacts() {
    // Built anew on each call because a view carries its own copy of the marks; one kept across an
    // account change would go on using the old ones.
    return AccountBaseline::View(DeviceFacts());
}

void PlayerProfileCache::Internal::Reset() {
    // Unlike Drop, this leaves the stored key in place, so the next Load reads it again.
    S().document = {};
    S().loaded = false;
}

PlayerProfileDocument PlayerProfileCache::Internal::Document() {
    return Load();
}

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
