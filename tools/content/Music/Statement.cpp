/*
 * Cuts a text file into statements and these into words, with failures that name the file and
 * line. ReadStatements makes the statements, and a Words then hands out one statement's words from
 * left to right, converting or joining them on request.
 */
#include "content/Music/Statement.h"

#include "Engine/Core/Log.h"

#include <fstream>
#include <sstream>

namespace Content {

void Statement::Fail(const std::string& problem) const {
    throw Engine::Failure("{}:{}: {}", File.string(), Line, problem);
}

double Statement::Number(std::string_view word) const {
    const auto number = Engine::Parse<double>(word);
    if (!number)
        Fail("'" + std::string(word) + "' is not a number");
    return *number;
}

// Copies the words but only refers to the statement, which must outlive this object.
Words::Words(const Statement& statement, std::string_view text) : m_statement(statement) {
    std::istringstream stream{std::string(text)};
    for (std::string word; stream >> word;)
        m_words.push_back(word);
}

std::string Words::Next(const std::string& what) {
    if (Empty())
        m_statement.Fail("missing " + what);
    return m_words[m_next++];
}

std::pair<std::string, std::string> Words::Assignment() {
    const std::string word = Next("name=value");
    // Needs exactly one '=' with no blanks around it, since blanks have already parted the words.
    const std::vector<std::string> sides = Split(word, '=');
    if (sides.size() != 2)
        m_statement.Fail("expected name=value, not '" + word + "'");
    return {sides[0], sides[1]};
}

std::string Words::Rest() {
    // At least one word is required, and runs of blanks shrink to one space.
    std::string rest = Next("text");
    while (!Empty())
        rest += " " + m_words[m_next++];
    return rest;
}

void Words::ExpectEnd() const {
    if (!Empty())
        m_statement.Fail("unexpected '" + m_words[m_next] + "'");
}

std::vector<Statement> ReadStatements(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        Statement{file, 1, ""}.Fail("cannot be read");
    std::vector<Statement> statements;
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        // Counted before blank lines are skipped, so that failures name the line as an editor
        // shows it.
        ++number;
        // Without a "//", find returns npos and substr keeps the whole line.
        line = line.substr(0, line.find("//"));
        if (const size_t start = line.find_first_not_of(" \t\r"); start != std::string::npos)
            statements.push_back({file, number, line.substr(start)});
    }
    return statements;
}

}  // namespace Content
