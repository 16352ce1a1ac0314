/*
 * Splits typed text into lower-case words and accepts a text that contains at least one of them.
 */
#include "Screens/Menu/Songs/SearchWords.h"

#include "Engine/Core/Strings.h"
#include "Engine/Text/Unicode.h"

#include <algorithm>

SearchWords::SearchWords(std::string_view typed) {
    while (typed.starts_with(' '))
        typed.remove_prefix(1);
    while (typed.ends_with(' '))
        typed.remove_suffix(1);
    // " Foo\tBar " becomes "foo" and "bar"; an empty box gives one empty word, on which IsEmpty
    // relies.
    m_words = Engine::Split(Engine::ReplaceAll(Engine::Unicode::ToLower(typed), "\t", " "), ' ');
}

bool SearchWords::AnyOccursIn(std::string_view text) const {
    const std::string lower = Engine::Unicode::ToLower(text);
    return std::ranges::any_of(m_words, [&](const std::string& word) { return lower.find(word) != lower.npos; });
}
