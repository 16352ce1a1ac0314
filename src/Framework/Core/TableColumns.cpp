/*
 * Turns cell text into typed values for the table columns. The numeric overloads parse into a
 * wider type and then share one range check, which writes the target only on success.
 */
#include "Framework/Core/TableColumns.h"

#include "Engine/Core/Strings.h"

#include <cmath>
#include <limits>

namespace ZorvikFramework::TableCell {
namespace {

template <class Value>
bool StoreIfItFits(std::optional<double> number, Value& value) {
    using Limits = std::numeric_limits<Value>;
    // Uses lowest() because min() of a floating-point type is its smallest positive value. For a
    // byte, 300 exceeds 255 and is refused, leaving the field at its default.
    if (!number || *number < Limits::lowest() || *number > Limits::max()) {
        return false;
    }
    value = static_cast<Value>(*number);
    return true;
}

// 7.0000001 is off by about 1e-7, within the allowed 7e-6, and is later cut to 7; 7.5 is refused.
bool IsWhole(double number) {
    constexpr double kRelativeTolerance = 1e-6;
    return std::abs(number - std::trunc(number)) <= kRelativeTolerance * std::abs(number);
}

}  // namespace

bool Read(std::string_view cell, int& value) {
    const std::optional<double> number = Engine::Parse<double>(cell);
    return number && IsWhole(*number) && StoreIfItFits(number, value);
}

bool Read(std::string_view cell, std::uint8_t& value) {
    return StoreIfItFits(Engine::Parse<int>(cell), value);
}

bool Read(std::string_view cell, float& value) {
    return StoreIfItFits(Engine::Parse<double>(cell), value);
}

bool Read(std::string_view cell, double& value) {
    return StoreIfItFits(Engine::Parse<double>(cell), value);
}

bool Read(std::string_view cell, std::string& value) {
    // Doubled quotes shrink first, then the outer pair goes: "say ""hi""" ends as say "hi".
    value = Engine::ReplaceAll(cell, "\"\"", "\"");
    if (value.size() > 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
    }
    return true;
}

}  // namespace ZorvikFramework::TableCell
