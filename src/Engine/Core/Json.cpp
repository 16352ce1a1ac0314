/*
 * Converts between JSON text and a value type of its own, with nlohmann's ordered document as the
 * step between. Parse builds a document and copies it into Json values recursively; Dump goes the
 * opposite way. The accessors share one lookup that falls back to an empty value, so reading the
 * wrong kind or a missing member does not throw, and lookups can be chained.
 */
#include "Engine/Core/Json.h"

#include "Engine/Core/Strings.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

using Document = nlohmann::ordered_json;

constexpr int kMaxDepth = 200;  // keeps a hostile text from overflowing the stack

template <class T, class Variant>
const T& Either(const Variant& value) {
    // A static fallback lets the accessors return references even when the value holds another
    // kind.
    static const T none{};
    const T* held = std::get_if<T>(&value);
    return held ? *held : none;
}

Json FromDocument(const Document& document) {
    if (document.is_boolean())
        return document.get<bool>();
    // Must come before the general number test, which is true for integers as well and would turn
    // 1 into 1.0.
    if (document.is_number_integer())
        return document.get<std::int64_t>();
    if (document.is_number())
        return document.get<double>();
    if (document.is_string())
        return document.get<std::string>();
    if (document.is_array()) {
        Json::Array items;
        for (const Document& item : document)
            items.push_back(FromDocument(item));
        return items;
    }
    if (document.is_object()) {
        Json::Object members;
        for (const auto& [name, member] : document.items())
            members.emplace_back(name, FromDocument(member));
        return members;
    }
    return nullptr;
}

Document ToDocument(const Json& json) {
    if (json.IsBool())
        return json.AsBool();
    if (json.IsInt())
        return json.AsInt();
    if (json.IsDecimal())
        return json.AsDouble();
    if (json.IsString())
        return json.AsString();
    if (json.IsNull())
        return nullptr;

    // Only arrays and objects get here. The list of the other kind reads as empty, so just one of
    // the two loops does anything.
    Document document = json.IsArray() ? Document::array() : Document::object();
    for (const Json& item : json.Items())
        document.push_back(ToDocument(item));
    for (const auto& [name, member] : json.Members())
        document[name] = ToDocument(member);
    return document;
}

// The parser calls this as it goes, so the throw stops it before the nesting grows further; Parse
// turns the exception into its error text. Returning true keeps the value.
bool RefuseDeepNesting(int depth, Document::parse_event_t, Document&) {
    if (depth > kMaxDepth)
        throw std::runtime_error("the text is nested too deep");
    return true;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : m_value(value) {}
// The private enum gives integers of every width one constructor to end in, without competing with
// the bool and floating-point ones.
Json::Json(Integer value) : m_value(static_cast<std::int64_t>(value)) {}
// Widening 0.1f directly would give 0.10000000149. Going through the text "0.1" gives the double
// nearest to 0.1; the plain widening is used only if that text does not parse.
Json::Json(float value) : m_value(Engine::Parse<double>(fmt::to_string(value)).value_or(value)) {}
Json::Json(double value) : m_value(value) {}
// Without this overload a string literal would convert to bool. The pointer must not be null.
Json::Json(const char* value) : m_value(std::string(value)) {}
Json::Json(std::string_view value) : m_value(std::string(value)) {}
Json::Json(std::string value) : m_value(std::move(value)) {}
Json::Json(Array items) : m_value(std::move(items)) {}
Json::Json(Object members) : m_value(std::move(members)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

std::optional<Json> Json::Parse(std::string_view text, std::string* error) {
    try {
        return FromDocument(Document::parse(text, RefuseDeepNesting));
    } catch (const std::exception& exception) {
        if (error)
            *error = exception.what();
        return std::nullopt;
    }
}

std::string Json::Dump() const {
    // No indent keeps it on one line, and text beyond ASCII is left unescaped. NaN and infinity
    // are written as null.
    return ToDocument(*this).dump(-1, ' ', false, Document::error_handler_t::replace);
}

bool Json::IsNull() const {
    return std::holds_alternative<std::monostate>(m_value);
}
bool Json::IsBool() const {
    return std::holds_alternative<bool>(m_value);
}
bool Json::IsInt() const {
    return std::holds_alternative<std::int64_t>(m_value);
}
bool Json::IsDecimal() const {
    return std::holds_alternative<double>(m_value);
}
bool Json::IsString() const {
    return std::holds_alternative<std::string>(m_value);
}
bool Json::IsArray() const {
    return std::holds_alternative<Array>(m_value);
}
bool Json::IsObject() const {
    return std::holds_alternative<Object>(m_value);
}

bool Json::AsBool() const {
    return Either<bool>(m_value);
}
// Does not convert: a decimal such as 2.5 reads as 0 here, not 2.
std::int64_t Json::AsInt() const {
    return Either<std::int64_t>(m_value);
}
double Json::AsDouble() const {
    return IsInt() ? static_cast<double>(AsInt()) : Either<double>(m_value);
}
const std::string& Json::AsString() const {
    return Either<std::string>(m_value);
}
const Json::Array& Json::Items() const {
    return Either<Array>(m_value);
}
const Json::Object& Json::Members() const {
    return Either<Object>(m_value);
}
std::string Json::ToText() const {
    return IsString() ? AsString() : Dump();
}

// Also true for a member whose value is null, which `operator[]` cannot tell from a missing one.
bool Json::Has(std::string_view name) const {
    return std::ranges::find(Members(), name, &Object::value_type::first) != Members().end();
}

// Searches from the front, so cost grows with the number of members. The reference lasts only
// until the members change.
const Json& Json::operator[](std::string_view name) const {
    static const Json null;
    const auto found = std::ranges::find(Members(), name, &Object::value_type::first);
    return found == Members().end() ? null : found->second;
}

// A replaced member keeps its place and a new one goes last. Taking the value by copy lets it come
// from this same object, since the copy exists before the members move.
Json& Json::Set(std::string_view name, Json value) {
    Object& members = IsObject() ? std::get<Object>(m_value) : m_value.emplace<Object>();
    if (const auto found = std::ranges::find(members, name, &Object::value_type::first); found != members.end())
        found->second = std::move(value);
    else
        members.emplace_back(name, std::move(value));
    return *this;
}

Json& Json::Add(Json item) {
    Array& items = IsArray() ? std::get<Array>(m_value) : m_value.emplace<Array>();
    items.push_back(std::move(item));
    return *this;
}

// The kind counts, so 1 and 1.0 differ, and so does the order of members.
bool Json::operator==(const Json& other) const {
    return m_value == other.m_value;
}

}  // namespace Engine
