#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Data.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Names.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Strings.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Engine {

/// How references are made good while a tree of objects is loaded or cloned. This base knows no objects.
class Links {
public:
    using Test = bool (*)(Tracked&);

    virtual ~Links() = default;

    /// The object that `path` names, or the first of its components, whichever passes the test.
    virtual Tracked& Resolve(const Data& path, Test accepts, std::string_view typeName) const;
    /// The copy of something inside the cloned tree; anything else is itself.
    virtual Tracked* Counterpart(Tracked* original) const { return original; }
};

/// The editable fields of a component or record, listed once in its `static void Describe(Fields<T>&)`. The list
/// serves loading and cloning. A field may be:
///  - bool, int, float, double, std::string, Vec2/3/4 (a list, or one number for all), Quat (Euler angles), Color;
///  - an enum, by name or number;
///  - a `Ref` to an object or component of the same template, by the object's name or path;
///  - a `std::shared_ptr` to an asset with `static Load(path)`, written inline if it also has `static FromData(data)`;
///  - a record with `Describe`, or anything with `static T FromData(const Data&)`;
///  - a `std::vector`, `std::map` or `std::optional` of these.
template <class T>
class Fields {
public:
    /// The finished list. A class without a `Describe` of its own has its base's.
    static const Fields& Of();

    template <class Value, class Holder>
    Fields& Add(std::string_view name, Value Holder::*member);

    /// A key that is read but not kept, such as a shorthand that sets other fields.
    Fields& Shorthand(std::string_view name, std::function<void(T&, const Data&)> read) {
        m_fields.push_back({name, [read](T& to, const Data& node, const Links&) { read(to, node); }, nullptr});
        return *this;
    }

    /// State that a clone takes over and that no file sets.
    template <class Value>
    Fields& Carry(Value T::*member);

    /// Takes over a base class's fields.
    template <class Base>
    Fields& Inherit() {
        for (const auto& field : Fields<Base>::Of().m_fields) {
            m_fields.push_back({field.Name, field.Read, nullptr});
            if (field.Copy)
                m_fields.back().Copy = field.Copy;
        }
        return *this;
    }

    /// Sets the fields that the node names, in the node's order.
    void Read(const Data& node, T& to, const Links& links) const {
        for (const auto& [name, value] : node.Entries()) {
            const auto field = std::ranges::find(m_fields, name, &Field::Name);
            if (field == m_fields.end())
                value.Fail("{} has no field '{}'", TypeName<T>(), name);
            field->Read(to, value, links);
        }
    }

    void Copy(const T& from, T& to, const Links& links) const {
        for (const Field& field : m_fields) {
            if (field.Copy)
                field.Copy(from, to, links);
        }
    }

private:
    template <class>
    friend class Fields;

    struct Field {
        std::string_view Name;
        std::function<void(T&, const Data&, const Links&)> Read;
        std::function<void(const T&, T&, const Links&)> Copy;
    };

    template <class Describer>
    void Collect(void (*describe)(Fields<Describer>&)) {
        if constexpr (std::same_as<Describer, T>)
            describe(*this);
        else
            Inherit<Describer>();
    }

    std::vector<Field> m_fields;
};

namespace Detail {

template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIs<Family<Args...>, Family> = true;

template <class T>
concept Described = requires { &T::Describe; };
template <class T>
concept MadeFromData = requires(const Data& node) { T::FromData(node); };

void ReadPlain(const Data& node, bool& value);
void ReadPlain(const Data& node, int& value);
void ReadPlain(const Data& node, float& value);
void ReadPlain(const Data& node, double& value);
void ReadPlain(const Data& node, std::string& value);
void ReadPlain(const Data& node, Vec2& value);
void ReadPlain(const Data& node, Vec3& value);
void ReadPlain(const Data& node, Vec4& value);
void ReadPlain(const Data& node, Quat& value);
void ReadPlain(const Data& node, Color& value);
void ReadPlain(const Data& node, Data& value);

template <class E>
E ReadEnum(const Data& node) {
    if (const auto named = EnumFromName<E>(node.Text()))
        return *named;
    if (const auto number = Parse<int>(node.Text()))
        return static_cast<E>(*number);
    node.Fail("'{}' is no {}", node.Text(), TypeName<E>());
}

template <class T>
void ReadRef(const Data& node, Ref<T>& value, const Links& links) {
    const auto accepts = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
    value = node ? dynamic_cast<T*>(&links.Resolve(node, accepts, TypeName<T>())) : nullptr;
}

template <class Asset>
std::shared_ptr<Asset> ReadAsset(const Data& node) {
    if (!node || (node.IsScalar() && node.Text().empty()))
        return nullptr;
    if constexpr (MadeFromData<Asset>) {
        if (!node.IsScalar())
            return Asset::FromData(node);
    }
    std::shared_ptr<Asset> asset;
    try {
        asset = Asset::Load(node.Text());
    } catch (const Failure& failure) {
        node.Fail("{}", failure.what());
    }
    if (!asset)
        node.Fail("there is no {} '{}'", TypeName<std::remove_const_t<Asset>>(), node.Text());
    return asset;
}

template <class T>
void ReadValue(const Data& node, T& value, const Links& links) {
    if constexpr (std::is_enum_v<T>) {
        value = ReadEnum<T>(node);
    } else if constexpr (kIs<T, Ref>) {
        ReadRef(node, value, links);
    } else if constexpr (kIs<T, std::shared_ptr>) {
        value = ReadAsset<typename T::element_type>(node);
    } else if constexpr (kIs<T, std::optional>) {
        if (node)
            ReadValue(node, value.emplace(), links);
        else
            value.reset();
    } else if constexpr (kIs<T, std::vector>) {
        value.clear();
        for (const Data& itemNode : node.Items()) {
            typename T::value_type item{};
            ReadValue(itemNode, item, links);
            value.push_back(std::move(item));
        }
    } else if constexpr (kIs<T, std::map>) {
        value.clear();
        for (const auto& [name, itemNode] : node.Entries())
            ReadValue(itemNode, value[itemNode.WithText(name).template As<typename T::key_type>()], links);
    } else if constexpr (MadeFromData<T>) {
        value = T::FromData(node);
    } else if constexpr (Described<T>) {
        Fields<T>::Of().Read(node, value, links);
    } else {
        ReadPlain(node, value);
    }
}

template <class T>
void RemapRef(Ref<T>& value, const Links& links) {
    value = dynamic_cast<T*>(links.Counterpart(value.Get()));
}

/// Points the references inside a copied value at the copies of their targets.
template <class T>
void Remap(T& value, const Links& links) {
    if constexpr (kIs<T, Ref>) {
        RemapRef(value, links);
    } else if constexpr (kIs<T, std::optional>) {
        if (value)
            Remap(*value, links);
    } else if constexpr (kIs<T, std::vector>) {
        for (auto&& item : value)
            Remap(item, links);
    } else if constexpr (kIs<T, std::map>) {
        for (auto& entry : value)
            Remap(entry.second, links);
    } else if constexpr (Described<T>) {
        Fields<T>::Of().Copy(value, value, links);
    }
}

}  // namespace Detail

template <class T>
const Fields<T>& Fields<T>::Of() {
    static const Fields fields = [] {
        Fields collected;
        if constexpr (Detail::Described<T>)
            collected.Collect(&T::Describe);
        return collected;
    }();
    return fields;
}

template <class T>
template <class Value, class Holder>
Fields<T>& Fields<T>::Add(std::string_view name, Value Holder::*member) {
    m_fields.push_back(
        {name, [member](T& to, const Data& node, const Links& links) { Detail::ReadValue(node, to.*member, links); },
         [member](const T& from, T& to, const Links& links) {
             to.*member = from.*member;
             Detail::Remap(to.*member, links);
         }});
    return *this;
}

template <class T>
template <class Value>
Fields<T>& Fields<T>::Carry(Value T::*member) {
    m_fields.push_back({{},
                        [](T&, const Data& node, const Links&) { node.Fail("a field needs a name"); },
                        [member](const T& from, T& to, const Links& links) {
                            to.*member = from.*member;
                            Detail::Remap(to.*member, links);
                        }});
    return *this;
}

template <class T>
T Data::As() const {
    T value{};
    Detail::ReadValue(*this, value, Links());
    return value;
}

template <class T>
T Data::Get(std::string_view key, T fallback) const {
    const Data& node = (*this)[key];
    return node ? node.As<T>() : fallback;
}

}  // namespace Engine
