/*
 * Turns UTF-8 into code points and back, so that text can be handled one character at a time.
 * ToLower decodes, maps each character to exactly one other and encodes again, so the bytes may
 * change in number but the characters do not.
 */
#include "Engine/Text/Unicode.h"

#include <algorithm>
#include <bit>
#include <clocale>
#include <cwctype>

namespace Engine::Unicode {

std::u32string Decode(std::string_view text) {
    const auto continues = [](unsigned char byte) { return std::countl_one(byte) == 1; };
    std::u32string characters;
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const size_t ones = std::countl_one(lead);
        const std::string_view tail = text.substr(1, ones > 1 ? ones - 1 : 0);
        // substr stops at the end of the text, so the size check catches a sequence cut short. A
        // stray continuation byte has one leading 1 and fails too.
        const bool valid =
            ones == 0 || (ones >= 2 && ones <= 4 && tail.size() == ones - 1 && std::ranges::all_of(tail, continues));
        // For C3 A9, two leading ones leave 3 of the lead; 3 << 6 | 0x29 is U+00E9.
        char32_t character = lead & (0x7F >> ones);
        for (const char byte : tail) {
            character = character << 6 | (byte & 0x3F);
        }
        characters += valid ? character : U'?';
        // After a bad lead only one byte goes, so decoding resumes at the very next one.
        text.remove_prefix(valid ? tail.size() + 1 : 1);
    }
    return characters;
}

std::string Encode(std::u32string_view characters) {
    constexpr unsigned char kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t character : characters) {
        int tail = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        text += static_cast<char>(kLeads[tail] | character >> 6 * tail);
        while (tail-- > 0) {
            text += static_cast<char>(0x80 | (character >> 6 * tail & 0x3F));
        }
    }
    return text;
}

std::string ToLower(std::string_view text) {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::u32string characters = Decode(text);
    for (char32_t& character : characters) {
        // If the locale could not be made, the current C locale decides.
        character = unicode ? towlower_l(character, unicode) : std::towlower(character);
    }
    return Encode(characters);
}

}  // namespace Engine::Unicode
