/*
 * Reads single values out of Data nodes: numbers, booleans, texts, vectors, rotations and colours.
 * ReadValue in the header picks an overload of ReadPlain by the field's type once no other case
 * fits, and a text that does not parse fails with the node's file and line.
 */
#include "Engine/Core/Fields.h"

namespace Engine {
namespace {

template <class Number>
Number ReadNumber(const Data& node, std::string_view expected) {
    const std::optional<Number> number = Parse<Number>(node.Text());
    if (!number)
        node.Fail("'{}' is not {}", node.Text(), expected);
    return *number;
}

template <class Vector>
Vector ReadVector(const Data& node) {
    // One number fills every component: "2" as a Vec3 is (2, 2, 2).
    if (node.IsScalar())
        return Vector(node.As<float>());
    // A null node has no items and fails here.
    if (std::ssize(node.Items()) != Vector::length())
        node.Fail("{} numbers are expected here", Vector::length());
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i)
        vector[i] = node.Items()[i].As<float>();
    return vector;
}

}  // namespace

Tracked& Links::Resolve(const Data& path, Test, std::string_view) const {
    // Data::As reads with this base class, so a reference read that way ends here unless its node
    // is null.
    path.Fail("only a template can refer to an object");
}

namespace Detail {

void ReadPlain(const Data& node, bool& value) {
    const std::string& text = node.Text();
    value = text == "true" || text == "1";
    // Other spellings fail, and so does a null node, whose text is empty.
    if (!value && text != "false" && text != "0")
        node.Fail("'{}' is neither true nor false", text);
}

void ReadPlain(const Data& node, int& value) {
    value = ReadNumber<int>(node, "a whole number");
}

void ReadPlain(const Data& node, float& value) {
    value = ReadNumber<float>(node, "a number");
}

void ReadPlain(const Data& node, double& value) {
    value = ReadNumber<double>(node, "a number");
}

void ReadPlain(const Data& node, std::string& value) {
    value = node.Text();
}

void ReadPlain(const Data& node, Vec2& value) {
    value = ReadVector<Vec2>(node);
}

void ReadPlain(const Data& node, Vec3& value) {
    value = ReadVector<Vec3>(node);
}

void ReadPlain(const Data& node, Vec4& value) {
    value = ReadVector<Vec4>(node);
}

void ReadPlain(const Data& node, Quat& value) {
    value = FromEuler(ReadVector<Vec3>(node));
}

void ReadPlain(const Data& node, Color& value) {
    // A list must have four numbers, or one value in the text form.
    const std::optional<Color> color = node.IsList() ? Color::From(ReadVector<Vec4>(node)) : Color::Parse(node.Text());
    if (!color)
        node.Fail("'{}' is neither a hex colour nor in the palette", node.Text());
    value = *color;
}

void ReadPlain(const Data& node, Data& value) {
    value = node;
}

}  // namespace Detail
}  // namespace Engine
