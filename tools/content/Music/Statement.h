#pragma once

#include "Engine/Core/Strings.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Content {

using Engine::Split;

/// One line of a score, without its comment, that can be blamed for a mistake.
struct Statement {
    std::filesystem::path File;
    int Line = 0;
    std::string Text;

    [[noreturn]] void Fail(const std::string& problem) const;

    /// Reads `word` as a number, or fails.
    double Number(std::string_view word) const;

    /// Finds `name` in a map, or fails saying that there is no such `kind` of thing.
    const auto& Find(const auto& map, const std::string& name, const std::string& kind) const {
        const auto found = map.find(name);
        if (found == map.end())
            Fail("unknown " + kind + " '" + name + "'");
        return found->second;
    }
};

/// The words of a statement, taken from left to right.
class Words {
public:
    Words(const Statement& statement, std::string_view text);

    bool Empty() const { return m_next == m_words.size(); }
    std::string Next(const std::string& what);
    double Number(const std::string& what) { return m_statement.Number(Next(what)); }
    int Integer(const std::string& what) { return static_cast<int>(Number(what)); }
    /// Takes a word of the form name=value.
    std::pair<std::string, std::string> Assignment();
    /// Takes all remaining words as one text.
    std::string Rest();
    void ExpectEnd() const;

private:
    const Statement& m_statement;
    std::vector<std::string> m_words;
    size_t m_next = 0;
};

/// The lines of a file that hold more than blanks and a "//" comment.
std::vector<Statement> ReadStatements(const std::filesystem::path& file);

}  // namespace Content
