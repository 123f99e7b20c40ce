/*
 * Holds a fixed table of cultures, built on first use, and hands out references and pointers into
 * it, so a culture is identified by its address. Lookup goes from a locale-style name to an exact
 * entry and then to the first entry of the same language. The current culture is one atomic
 * pointer, set from the process environment when it is first needed and replaceable afterwards.
 * The invariant culture is the table's first entry and the fallback when the environment names
 * nothing known.
 */
#include "engine/storage/CultureInfo.h"

#include <atomic>
#include <cstdlib>
#include <memory>

namespace Engine {

namespace {

// What the device cultures look like (their ICU data, as mobile runtimes report it). Month
// and day names are the invariant ones for every culture; only the patterns and symbols
// differ.
CultureInfo Make(std::string name, std::string decimal, std::string group, std::string shortDate,
                 std::string longDate, std::string shortTime, std::string longTime,
                 std::string am = "AM", std::string pm = "PM", std::string infinity = "\u221E") {
    CultureInfo c;
    c.name = std::move(name);
    c.number.decimalSeparator = std::move(decimal);
    c.number.groupSeparator = std::move(group);
    c.number.negativeSign = "-";
    c.number.nanSymbol = "NaN";
    c.number.positiveInfinity = infinity;
    c.number.negativeInfinity = "-" + infinity;
    // Refers to the parameter itself, so the separator has to be taken before shortDate is moved
    // from below.
    const std::string& sd = shortDate;
    // The first character that is not a d, M or y is the separator: "dd.MM.yyyy" gives "." and
    // "yyyy-MM-dd" gives "-".
    size_t sep = sd.find_first_not_of("dMy");
    c.dateTime.dateSeparator = sep == std::string::npos ? "/" : sd.substr(sep, 1);
    c.dateTime.timeSeparator = ":";
    c.dateTime.shortDatePattern = std::move(shortDate);
    c.dateTime.longDatePattern = std::move(longDate);
    c.dateTime.shortTimePattern = std::move(shortTime);
    c.dateTime.longTimePattern = std::move(longTime);
    c.dateTime.amDesignator = std::move(am);
    c.dateTime.pmDesignator = std::move(pm);
    return c;
}

// Each entry sits in its own allocation, so addresses handed out stay the same while the vector
// grows.
const std::vector<std::unique_ptr<CultureInfo>>& Table() {
    static const std::vector<std::unique_ptr<CultureInfo>> table = [] {
        std::vector<std::unique_ptr<CultureInfo>> t;
        auto add = [&t](CultureInfo c) {
            t.push_back(std::make_unique<CultureInfo>(std::move(c)));
        };
        // Has to stay first, because InvariantCulture() returns the front of the table.
        add(Make("", ".", ",", "MM/dd/yyyy", "dddd, dd MMMM yyyy", "HH:mm", "HH:mm:ss", "AM", "PM",
                 "Infinity"));
        // Order matters within a language: Find("en") and Find("en-AU") both stop here, ahead of
        // en-GB.
        add(Make("en-US", ".", ",", "M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt"));
        add(Make("en-GB", ".", ",", "dd/MM/yyyy", "dddd, d MMMM yyyy", "HH:mm", "HH:mm:ss", "am",
                 "pm"));
        add(Make("fr-FR", ",", "\u202F", "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss"));
        add(Make("de-DE", ",", ".", "dd.MM.yyyy", "dddd, d. MMMM yyyy", "HH:mm", "HH:mm:ss"));
        // The quotes around 'de' keep its d from being read as a day specifier.
        add(Make("es-ES", ",", ".", "d/M/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "H:mm", "H:mm:ss",
                 "a. m.", "p. m."));
        add(Make("it-IT", ",", ".", "dd/MM/yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss"));
        add(Make("pt-BR", ",", ".", "dd/MM/yyyy", "dddd, d 'de' MMMM 'de' yyyy", "HH:mm",
                 "HH:mm:ss"));
        add(Make("nl-NL", ",", ".", "d-M-yyyy", "dddd d MMMM yyyy", "HH:mm", "HH:mm:ss", "a.m.",
                 "p.m."));
        add(Make("tr-TR", ",", ".", "d.MM.yyyy", "d MMMM yyyy dddd", "HH:mm", "HH:mm:ss",
                 "\u00D6\u00D6", "\u00D6S"));
        add(Make("pl-PL", ",", "\u00A0", "dd.MM.yyyy", "dddd, d MMMM yyyy", "HH:mm", "HH:mm:ss"));
        add(Make("ru-RU", ",", "\u00A0", "dd.MM.yyyy", "dddd, d MMMM yyyy 'г.'", "HH:mm",
                 "HH:mm:ss"));
        add(Make("ja-JP", ".", ",", "yyyy/MM/dd", "yyyy'年'M'月'd'日'dddd", "H:mm", "H:mm:ss",
                 "\u5348\u524D", "\u5348\u5F8C"));
        add(Make("ko-KR", ".", ",", "yyyy-MM-dd", "yyyy'년' M'월' d'일' dddd", "tt h:mm",
                 "tt h:mm:ss", "\uC624\uC804", "\uC624\uD6C4"));
        add(Make("zh-CN", ".", ",", "yyyy/M/d", "yyyy'年'M'月'd'日' dddd", "HH:mm", "HH:mm:ss",
                 "\u4E0A\u5348", "\u4E0B\u5348"));
        return t;
    }();
    return table;
}

// The initial value comes from the environment on the first call, even if that call is
// SetCurrentCulture(), which then overwrites it.
std::atomic<const CultureInfo*>& Current() {
    static std::atomic<const CultureInfo*> current{&CultureInfo::FromEnvironment()};
    return current;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Case is folded for ASCII letters alone, so the result does not depend on the process locale.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
    return *Table().front();
}

const CultureInfo& CultureInfo::CurrentCulture() {
    return *Current().load(std::memory_order_acquire);
}

// Stores the address, not a copy, so the object must outlive its use as the current culture. The
// release store pairs with the acquire load in CurrentCulture().
void CultureInfo::SetCurrentCulture(const CultureInfo& culture) {
    Current().store(&culture, std::memory_order_release);
}

const CultureInfo* CultureInfo::Find(std::string_view name) {
    // "fr_FR.UTF-8@euro" -> "fr-FR"
    std::string n(name.substr(0, name.find_first_of(".@")));
    for (char& c : n)
        if (c == '_') c = '-';
    // A name that is empty after the cut, such as ".UTF-8", also means the invariant culture.
    if (n.empty() || SameName(n, "iv")) return &InvariantCulture();
    for (const auto& c : Table())
        if (!c->name.empty() && SameName(c->name, n)) return c.get();
    // No exact match, so the region is dropped: "fr-CA" becomes "fr" and finds fr-FR.
    const std::string language = n.substr(0, n.find('-'));
    for (const auto& c : Table())
        if (!c->name.empty() &&
            SameName(std::string_view(c->name).substr(0, c->name.find('-')), language))
            return c.get();
    return nullptr;
}

// The first variable with a non-empty value decides. If its culture is unknown the result is
// invariant, and later variables are not consulted.
const CultureInfo& CultureInfo::FromEnvironment() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (!value || !*value) continue;
        const std::string_view v(value);
        if (v == "C" || v == "POSIX" || v.rfind("C.", 0) == 0) return InvariantCulture();
        const CultureInfo* c = Find(v);
        return c ? *c : InvariantCulture();
    }
    return InvariantCulture();
}

const std::vector<const CultureInfo*>& CultureInfo::All() {
    static const std::vector<const CultureInfo*> all = [] {
        std::vector<const CultureInfo*> v;
        for (const auto& c : Table()) v.push_back(c.get());
        return v;
    }();
    return all;
}

}  // namespace Engine
