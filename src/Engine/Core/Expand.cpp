/*
 * Replaces variables and arithmetic in the scalars of a Data tree and returns a new tree with the
 * old positions. Expand walks lists and maps and leaves each scalar to ExpandScalar, which finds
 * the dollar signs and passes "$(...)" to Evaluate. There a Calculator reads the expression from
 * left to right and computes as it goes, each level of operators calling the next tighter one.
 * Errors go through the node being expanded, so they name its file and line.
 */
#include "Engine/Core/Expand.h"

#include "Engine/Core/Fields.h"

#include <charconv>
#include <span>

namespace Engine {
namespace {

bool IsNameLetter(char c) {
    // The cast matters: isalnum is undefined for negative values, which a plain char may hold.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

std::string_view LeadingName(std::string_view text) {
    return {text.begin(), std::ranges::find_if_not(text, IsNameLetter)};
}

const Data& Lookup(std::string_view name, const Variables& variables, const Data& where) {
    const auto found = variables.find(name);
    if (found == variables.end())
        where.Fail("there is no variable '{}'", name);
    return found->second;
}

double Noise(double x) {
    // The same x gives the same result. Subtracting the floor leaves a fraction that is not
    // negative even when the product is.
    const double scattered = std::sin(x * 91.3458 + 1.7) * 47453.5453;
    return scattered - std::floor(scattered);
}

using Arguments = std::span<const double>;

struct Function {
    std::string_view Name;
    // Call compares this with the number of arguments before it runs Apply, so the functions below
    // index without a check.
    std::size_t Arity;
    double (*Apply)(Arguments);
};

// All arguments are worked out before a function runs, also both branches of "if". So "if(0, 1/0,
// 2)" gives 2, but an unknown variable in the branch not taken still fails.
constexpr Function kFunctions[] = {
    {"sin", 1, [](Arguments a) { return std::sin(glm::radians(a[0])); }},
    {"cos", 1, [](Arguments a) { return std::cos(glm::radians(a[0])); }},
    {"abs", 1, [](Arguments a) { return std::abs(a[0]); }},
    {"floor", 1, [](Arguments a) { return std::floor(a[0]); }},
    {"sqrt", 1, [](Arguments a) { return std::sqrt(a[0]); }},
    {"noise", 1, [](Arguments a) { return Noise(a[0]); }},
    {"min", 2, [](Arguments a) { return std::min(a[0], a[1]); }},
    {"max", 2, [](Arguments a) { return std::max(a[0], a[1]); }},
    {"if", 3, [](Arguments a) { return a[0] != 0 ? a[1] : a[2]; }},
};

/// Recursive descent, from the loosest operators to the tightest.
class Calculator {
public:
    Calculator(std::string_view text, const Variables& variables, const Data& where)
        : m_whole(text), m_rest(text), m_variables(variables), m_where(where) {}

    double Result() {
        const double value = Comparison();
        // Text left over, as in "1 2", is an error. Infinity and NaN are caught only here, at the
        // end, which covers division by zero and the root of a negative number.
        if (!Trim(m_rest).empty() || !std::isfinite(value))
            Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { m_where.Fail("cannot work out '{}'", m_whole); }

    bool Take(std::string_view token) {
        // The trimmed text is kept even if the token is absent; Term relies on this when it looks
        // at the first character.
        m_rest = Trim(m_rest);
        const bool present = m_rest.starts_with(token);
        if (present)
            m_rest.remove_prefix(token.size());
        return present;
    }

    double Comparison() {
        // Yields 1 or 0 when there is an operator. Comparisons do not chain: "1 < 2 < 3" stops
        // before the second "<" and fails as unfinished.
        const double left = Sum();
        if (Take("=="))
            return left == Sum();
        if (Take("<"))
            return left < Sum();
        if (Take(">"))
            return left > Sum();
        return left;
    }

    double Sum() {
        // Adding up in a loop groups from the left: 10 - 3 - 2 is 5, not 9.
        for (double value = Product();;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    double Product() {
        for (double value = Term();;) {
            if (Take("*"))
                value *= Term();
            else if (Take("/"))
                value /= Term();
            else if (Take("%"))
                value = std::fmod(value, Term());
            else
                return value;
        }
    }

    double Term() {
        if (Take("-"))
            return -Term();
        // A plain bracket is handled as a nameless function of one argument, so "(1, 2)" fails on
        // the count.
        if (Take("("))
            return Call({"", 1, [](Arguments a) { return a[0]; }});
        // The dollar sign is optional within an expression: "$i" and "i" mean the same.
        Take("$");
        if (m_rest.empty())
            Fail();
        return std::isalpha(static_cast<unsigned char>(m_rest.front())) ? Named() : Number();
    }

    double Number() {
        double value = 0;
        // from_chars takes no leading blanks or plus sign and ignores the locale.
        const auto [end, error] = std::from_chars(m_rest.begin(), m_rest.end(), value);
        if (error != std::errc())
            Fail();
        m_rest = {end, m_rest.end()};
        return value;
    }

    double Named() {
        const std::string_view name = LeadingName(m_rest);
        m_rest.remove_prefix(name.size());
        // A bracket after the name makes it a function, otherwise it is a variable. The variables
        // true and false count as 1 and 0.
        if (!Take("(")) {
            const Data& value = Lookup(name, m_variables, m_where);
            return value.Text() == "true" || value.Text() == "false" ? value.As<bool>() : value.As<double>();
        }
        const auto function = std::ranges::find(kFunctions, name, &Function::Name);
        if (function == std::end(kFunctions))
            Fail();
        return Call(*function);
    }

    double Call(const Function& function) {
        std::vector<double> arguments;
        // The opening bracket is already taken. At least one argument is read, so "sin()" fails.
        do {
            arguments.push_back(Comparison());
        } while (Take(","));
        if (!Take(")") || arguments.size() != function.Arity)
            Fail();
        return function.Apply(arguments);
    }

    std::string_view m_whole;
    // The part not read yet; each Take, Number or Named shortens it from the front.
    std::string_view m_rest;
    const Variables& m_variables;
    const Data& m_where;
};

/// What stands between the bracket that opens `text` and its partner.
std::string_view Bracketed(std::string_view text, char open, char close, const Data& where) {
    // The text must begin with `open`, which raises the depth to 1. From "(a * (b + 1)) c" comes
    // "a * (b + 1)", as the inner pair only goes to 2 and back.
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        depth += (text[i] == open) - (text[i] == close);
        if (depth == 0)
            return text.substr(1, i - 1);
    }
    where.Fail("'{}' is not closed; inside [...] or {{...}}, quote a text that holds a comma or a brace", text);
}

Data ExpandScalar(const Data& node, const Variables& variables) {
    std::string_view rest = node.Text();
    // Returns the variable's node as it is, be it a list or a map, with its own file and line. Its
    // content is not expanded again.
    if (rest.size() > 1 && rest.front() == '$' && LeadingName(rest.substr(1)) == rest.substr(1))
        return Lookup(rest.substr(1), variables, node);

    std::string result;
    // Copies the text up to each dollar sign, then handles what follows it. With i = 7, "x$(i % 5
    // - 2)" gives "x0".
    for (std::size_t dollar; (dollar = rest.find('$')) != rest.npos;) {
        result += rest.substr(0, dollar);
        rest.remove_prefix(dollar + 1);
        if (rest.starts_with('(')) {
            const std::string_view expression = Bracketed(rest, '(', ')', node);
            result += fmt::format("{:.9g}", Evaluate(expression, variables, node) + 0.0);  // + 0.0 turns -0 into 0
            // The 2 stands for the two brackets, which `expression` leaves out.
            rest.remove_prefix(expression.size() + 2);
        } else if (rest.starts_with('{')) {
            const std::string_view name = Bracketed(rest, '{', '}', node);
            result += Lookup(name, variables, node).Text();
            rest.remove_prefix(name.size() + 2);
        } else if (const std::string_view name = LeadingName(rest); !name.empty()) {
            result += Lookup(name, variables, node).Text();
            rest.remove_prefix(name.size());
        } else {
            result += '$';
            // Skips the second sign of "$$"; a lone "$" stays in the text.
            rest.remove_prefix(rest.starts_with('$'));
        }
    }
    return node.WithText(result.append(rest));
}

}  // namespace

Data Expand(const Data& node, const Variables& variables) {
    if (node.IsList()) {
        std::vector<Data> items;
        items.reserve(node.Items().size());
        for (const Data& item : node.Items())
            items.push_back(Expand(item, variables));
        return node.WithItems(std::move(items));
    }
    if (node.IsMap()) {
        std::vector<Data::Entry> entries;
        entries.reserve(node.Entries().size());
        // Only values are expanded; a key keeps its dollar signs.
        for (const auto& [key, value] : node.Entries())
            entries.emplace_back(key, Expand(value, variables));
        return node.WithEntries(std::move(entries));
    }
    return node.IsScalar() ? ExpandScalar(node, variables) : node;
}

double Evaluate(std::string_view expression, const Variables& variables, const Data& where) {
    return Calculator(expression, variables, where).Result();
}

}  // namespace Engine
