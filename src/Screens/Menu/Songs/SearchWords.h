#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What was typed into a search box, as words that are looked for literally and in any letter case.
///
/// Blanks and tabs part the words. Two in a row leave an empty word, which every text holds.
class SearchWords {
public:
    explicit SearchWords(std::string_view typed);

    /// Nothing but blanks was typed.
    bool IsEmpty() const { return m_words.size() == 1 && m_words[0].empty(); }
    bool AnyOccursIn(std::string_view text) const;

private:
    std::vector<std::string> m_words;
};
