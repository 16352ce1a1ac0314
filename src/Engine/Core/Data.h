#pragma once

#include "Engine/Core/Log.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {

/// A node of a YAML file that knows where it stands, so that every complaint about it names file and line.
/// `As` and `Get` are defined in Fields.h.
class Data {
public:
    enum class Kind { Null, Scalar, List, Map };
    using Entry = std::pair<std::string, Data>;

    /// These throw on a missing file or broken YAML.
    static Data Parse(std::string_view text, std::string fileName);
    static Data Load(std::string_view packagePath);

    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsScalar() const { return m_kind == Kind::Scalar; }
    bool IsList() const { return m_kind == Kind::List; }
    bool IsMap() const { return m_kind == Kind::Map; }
    explicit operator bool() const { return !IsNull(); }

    // Each throws on a node of another kind; a null node is empty.
    const std::string& Text() const;
    const std::vector<Data>& Items() const;
    const std::vector<Entry>& Entries() const;  // in the file's order

    bool Has(std::string_view key) const;
    /// A null node when the key is missing.
    const Data& operator[](std::string_view key) const;
    const Data& Require(std::string_view key) const;
    /// Throws on any other key, which is how a misspelt one is caught.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key, T fallback) const;

    /// "file:line"
    std::string Where() const;
    int Line() const { return m_line; }

    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw Failure("{}: {}", Where(), fmt::format(format, std::forward<Args>(args)...));
    }

    // New nodes that stand where this one does.
    Data WithText(std::string text) const;
    Data WithItems(std::vector<Data> items) const;
    Data WithEntries(std::vector<Entry> entries) const;

private:
    friend class DataReader;

    Data Blank(Kind kind) const;

    Kind m_kind = Kind::Null;
    int m_line = 0;
    std::shared_ptr<const std::string> m_file;
    std::string m_text;
    std::vector<Data> m_items;
    std::vector<Entry> m_entries;
};

}  // namespace Engine
