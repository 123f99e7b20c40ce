#pragma once

#include <exception>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/replay/core/ReplayConfigState.h"

namespace OstrimCore {

// Reads a project's configuration document: one object whose "replays" array lists the
// triggers. A broken document changes nothing and says nothing; a broken trigger is skipped,
// except one without a usable "start_event", which rejects the whole document.
class ReplayConfigParser {
public:
    enum class JsonKind { Null = 0, Bool = 1, Number = 2, String = 3, Array = 4, Object = 5 };

    struct JsonValue {
        JsonKind Kind = JsonKind::Null;
        bool Bool = false;
        double Number = 0;
        std::u16string Text;
        std::vector<JsonValue> Array;
        std::map<std::u16string, JsonValue> Object;
    };

    // Raised inside the reader at the first error; TryRead turns it into false.
    class JsonSyntax : public std::exception {
    public:
        const char* what() const noexcept override { return "malformed JSON"; }
    };

    // How one element of "replays" came out.
    enum class Entry { Rule = 0, Skipped = 1, RejectsDocument = 2 };

    // Strict JSON over 16-bit units: each \u escape gives one unit, with no pairing of
    // surrogates. A leading byte-order mark is skipped. Nesting deeper than MaxDepth is
    // refused, so a hostile body cannot exhaust the stack.
    class JsonReader {
    public:
        static constexpr int MaxDepth = 256;
        // False (and no message) at any error; none fails.
        static bool TryRead(std::optional<std::u16string_view> json, JsonValue& root);
    };

    // The body as UTF-8, read as 16-bit units. On success `state` is Disabled or Enabled;
    // on failure it is None.
    static bool TryParse(std::optional<std::string_view> json, ReplayConfigState& state);

    // One element of "replays"; `trigger` is filled for Rule.
    static Entry ReadEntry(const JsonValue& element, ReplayTrigger& trigger);
};

}  // namespace OstrimCore
