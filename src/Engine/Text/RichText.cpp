/*
 * Reads tags in a single pass over decoded characters. Parse and Prefix both ask TagAtStart at
 * each position whether a known tag begins there, and otherwise take one character. Parse stacks
 * looks to style the characters, while Prefix stacks tag names to close them. In both, a closing
 * tag ends the innermost open one, whatever its name.
 */
#include "Engine/Text/RichText.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "Engine/Text/Unicode.h"

namespace Engine {
namespace {

struct Tag {
    std::string Name;
    std::string Value;
    bool Closes = false;
    size_t Length = 0;  // characters, brackets included
};

std::optional<Tag> TagAtStart(std::u32string_view text) {
    const size_t end = text.starts_with(U'<') ? text.find(U'>') : text.npos;
    if (end == text.npos) {
        return {};
    }
    // A '>' was found after the '<', so there is a second character.
    const bool closes = text[1] == U'/';
    // For "</size>" the end is 6, so this takes 4 characters from index 2: "size".
    const std::string inside = Unicode::Encode(text.substr(1 + closes, end - 1 - closes));
    const size_t equals = inside.find('=');
    Tag tag{inside.substr(0, equals), equals == inside.npos ? "" : inside.substr(equals + 1), closes, end + 1};
    const bool known = tag.Name == "color" || tag.Name == "size" || tag.Name == "b" || tag.Name == "i";
    return known ? std::optional(tag) : std::nullopt;
}

void Apply(const Tag& tag, RichText::Look& look) {
    static const std::map<std::string, std::string> kNamedColors = {
        {"red", "#ff0000"},    {"green", "#008000"}, {"blue", "#0000ff"}, {"yellow", "#ffff00"},
        {"orange", "#ffa500"}, {"white", "#ffffff"}, {"black", "#000000"}};
    int size = 0;
    if (tag.Name == "color") {
        const auto named = kNamedColors.find(tag.Value);
        look.Tint = Color::Parse(named == kNamedColors.end() ? tag.Value : named->second);
    } else if (std::from_chars(tag.Value.data(), tag.Value.data() + tag.Value.size(), size); size > 0) {
        look.Size = static_cast<float>(size);
    }
}

}  // namespace

RichText RichText::Parse(std::string_view text) {
    const std::u32string characters = Unicode::Decode(text);
    RichText rich;
    // The default look at the bottom is never popped, so a stray closing tag has no effect.
    std::vector<Look> nested(1);
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::optional<Tag> tag = TagAtStart(rest);
        if (!tag) {
            rich.Characters += rest.front();
            rich.Looks.push_back(nested.back());
        } else if (!tag->Closes) {
            // Starts from the enclosing look, so a size inside a colour keeps the tint. Even b and
            // i add an entry, for their closing tags to remove.
            Apply(*tag, nested.emplace_back(Look(nested.back())));
        } else if (nested.size() > 1) {
            nested.pop_back();
        }
        rest.remove_prefix(tag ? tag->Length : 1);
    }
    return rich;
}

RichText RichText::Plain(std::string_view text) {
    RichText plain{Unicode::Decode(text), {}};
    plain.Looks.resize(plain.Characters.size());
    return plain;
}

// Tags do not count towards `count`. One character of "<b>Hi</b>" gives "<b>H</b>", and a count of
// 0 gives an empty text.
std::string RichText::Prefix(std::string_view text, size_t count) {
    const std::u32string characters = Unicode::Decode(text);
    const std::u32string_view all = characters;
    std::vector<std::string> open;
    size_t end = 0;
    while (end < all.size() && count > 0) {
        const std::optional<Tag> tag = TagAtStart(all.substr(end));
        if (!tag) {
            --count;
        } else if (!tag->Closes) {
            open.push_back(tag->Name);
        } else if (!open.empty()) {
            open.pop_back();
        }
        end += tag ? tag->Length : 1;
    }
    std::string prefix = Unicode::Encode(all.substr(0, end));
    // Closes the innermost tag first.
    std::for_each(open.rbegin(), open.rend(), [&](const std::string& name) { prefix += "</" + name + ">"; });
    return prefix;
}

}  // namespace Engine
