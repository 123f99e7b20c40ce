/*
 * Turns tagged text into runs of uniformly styled characters. Parse walks the text from left to
 * right, offers each '<' to ReadTag and keeps a stack of open tags. A tag that opens or closes a
 * style ends the current run, changes the stack and has the next run's style worked out from it.
 * Tags with malformed values are refused and stay as ordinary characters. StripTags joins the same
 * runs, so both functions agree on what a tag is.
 */
#include "engine/ui/RichText.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Engine::UI {

namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    // std::tolower is undefined for negative values, hence the unsigned char parameter for bytes
    // above 127.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '"' && value.back() == '"' && value.size() >= 2)
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') {
        // TryParseHtml takes a C string, and a view into the text has no terminator at its end, so
        // it is copied first.
        const std::string text(value);
        return Color::TryParseHtml(text.c_str(), out);
    }
    const std::string name = Lower(value);
    if (name == "red")
        out = Color::red();
    else if (name == "green")
        out = Color::green();
    else if (name == "blue")
        out = Color::blue();
    else if (name == "white")
        out = Color::white();
    else if (name == "black")
        out = Color::black();
    else if (name == "yellow")
        out = Color::yellow();
    else if (name == "grey" || name == "gray")
        out = Color::gray();
    else
        return false;
    return true;
}

bool ParseSize(std::string_view value, float& out) {
    if (value.empty()) return false;
    float v = 0;
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // The whole value must be a number: "12px" reads as 12 but stops at the p, so it is refused,
    // as are 0 and negatives.
    if (ec != std::errc() || ptr != value.data() + value.size() || v <= 0) return false;
    out = v;
    return true;
}

enum class TagKind { Bold, Italic, Color, Size, Link };

struct Tag {
    TagKind kind;
    bool closing;
    Color color;
    float size = 0;
    std::string link;
};

bool ParseLink(std::string_view value, std::string& out) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    // An empty id is refused because an empty link marks text outside any link; a leftover quote
    // means the pair was incomplete or one sat inside the id.
    if (value.empty() || value.find('"') != std::string_view::npos) return false;
    out = std::string(value);
    return true;
}

// Reads a tag at text[pos] == '<'; false when it is not one we know.
bool ReadTag(std::string_view text, size_t pos, Tag& tag, size_t& end) {
    // The first '>' ends the tag even inside quotes, so a link id can't contain one.
    const size_t close = text.find('>', pos + 1);
    if (close == std::string_view::npos) return false;
    std::string_view body = text.substr(pos + 1, close - pos - 1);
    if (body.empty()) return false;
    tag.closing = body.front() == '/';
    if (tag.closing) body.remove_prefix(1);
    const size_t eq = body.find('=');
    const std::string name = Lower(body.substr(0, eq));
    const std::string_view value = eq == std::string_view::npos ? "" : body.substr(eq + 1);
    if (name == "b") {
        tag.kind = TagKind::Bold;
        if (eq != std::string_view::npos) return false;
    } else if (name == "i") {
        tag.kind = TagKind::Italic;
        if (eq != std::string_view::npos) return false;
    } else if (name == "color") {
        tag.kind = TagKind::Color;
        if (!tag.closing && !ParseColor(value, tag.color)) return false;
        if (tag.closing && eq != std::string_view::npos) return false;
    } else if (name == "size") {
        tag.kind = TagKind::Size;
        if (!tag.closing && !ParseSize(value, tag.size)) return false;
        if (tag.closing && eq != std::string_view::npos) return false;
    } else if (name == "link") {
        tag.kind = TagKind::Link;
        if (!tag.closing && !ParseLink(value, tag.link)) return false;
        if (tag.closing && eq != std::string_view::npos) return false;
    } else {
        return false;
    }
    end = close + 1;
    return true;
}
}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextRun& base) {
    std::vector<TextRun> runs;
    std::vector<Tag> open;
    TextRun current = base;
    current.text.clear();

    // Rebuilds from base instead of undoing a tag, walking from outermost to innermost so that the
    // inner one wins: with red then blue open the text is blue, and closing blue brings red back.
    auto style = [&] {
        TextRun s = base;
        s.text.clear();
        for (const Tag& t : open) {
            switch (t.kind) {
                case TagKind::Bold:
                    s.bold = true;
                    break;
                case TagKind::Italic:
                    s.italic = true;
                    break;
                case TagKind::Color:
                    s.color = t.color;
                    break;
                case TagKind::Size:
                    s.size = t.size;
                    break;
                case TagKind::Link:
                    s.link = t.link;
                    break;
            }
        }
        return s;
    };
    auto flush = [&] {
        // Empty stretches add no run, but neighbours of equal style aren't merged: a bold pair
        // around nothing splits "ab" into "a" and "b".
        if (!current.text.empty()) runs.push_back(current);
        current = style();
    };

    size_t i = 0;
    while (i < text.size()) {
        Tag tag{};
        size_t end = 0;
        if (text[i] == '<' && ReadTag(text, i, tag, end)) {
            if (tag.closing) {
                auto it = std::find_if(open.rbegin(), open.rend(),
                                       [&](const Tag& t) { return t.kind == tag.kind; });
                if (it == open.rend()) {  // nothing to close: keep it as text
                    current.text.append(text.substr(i, end - i));
                    i = end;
                    continue;
                }
                flush();
                // A reverse iterator's base() is one element past it, so next() is needed to erase
                // the match itself. Tags opened later stay open: bold, italic, then a closing bold
                // leaves italic.
                open.erase(std::next(it).base());
            } else {
                flush();
                open.push_back(tag);
            }
            current = style();
            i = end;
            continue;
        }
        // Just one character is consumed, so after a stray '<' as in "1 < 2" a real tag further on
        // is still found.
        current.text.push_back(text[i]);
        ++i;
    }
    if (!current.text.empty()) runs.push_back(current);
    return runs;
}

std::string RichText::StripTags(std::string_view text) {
    std::string out;
    for (const auto& run : Parse(text, TextRun{})) out += run.text;
    return out;
}

}  // namespace Engine::UI
