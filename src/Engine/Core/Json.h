#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// A JSON value. Integers stay apart from decimals, and members keep their order.
///
///     Json reply = Json::Object{{"ok", true}, {"windows", Json::Array{"PrepareWnd"}}};
///     reply["windows"].Items()[0].AsString();
class Json {
public:
    using Array = std::vector<Json>;
    using Object = std::vector<std::pair<std::string, Json>>;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(std::integral auto value) : Json(Integer{static_cast<std::int64_t>(value)}) {}
    Json(float value);  // written as its shortest text, so 0.1f is 0.1
    Json(double value);
    Json(const char* value);
    Json(std::string_view value);
    Json(std::string value);
    Json(Array items);
    Json(Object members);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    /// Empty when the text is not JSON, or is nested absurdly deep; `error` then says why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// One line; bytes that are not UTF-8 are replaced.
    std::string Dump() const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsInt() const;
    bool IsDecimal() const;
    bool IsNumber() const { return IsInt() || IsDecimal(); }
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// A value of another kind reads as false, 0 or empty; only AsDouble takes both kinds of number.
    bool AsBool() const;
    std::int64_t AsInt() const;
    double AsDouble() const;
    const std::string& AsString() const;
    const Array& Items() const;
    const Object& Members() const;
    /// A string as it is, anything else as it is dumped.
    std::string ToText() const;

    bool Has(std::string_view name) const;
    /// Null when there is no such member.
    const Json& operator[](std::string_view name) const;
    /// Adds or replaces a member; a value that is no object becomes one first.
    Json& Set(std::string_view name, Json value);
    /// Appends an item; a value that is no array becomes one first.
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    enum class Integer : std::int64_t {};
    explicit Json(Integer value);

    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> m_value;
};

}  // namespace Engine
