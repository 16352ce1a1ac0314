/*
 * Parses YAML text into a tree of Data nodes and gives checked access to it. DataReader receives
 * the parser's events, keeps the lists and maps still being filled on a stack, and hands each
 * finished node to its parent through Put. Each node carries its line and a shared pointer to the
 * file name, which Fail puts in front of every message. The accessors throw on a node of the wrong
 * kind but treat a null node as empty, so optional parts can be read without a check.
 */
#include "Engine/Core/Data.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Package.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <sstream>

namespace Engine {

/// Builds the nodes straight from the parser's events.
class DataReader final : public YAML::EventHandler {
public:
    explicit DataReader(std::string fileName) {
        // The root starts as a null node that holds only the file name, because At copies the name
        // from it into every node.
        m_root.m_file = std::make_shared<const std::string>(std::move(fileName));
    }

    Data Read(std::string_view text) {
        try {
            std::istringstream stream{std::string(text)};
            // Only the first document of the text is read. Empty text raises no node event, so the
            // result is the null root.
            YAML::Parser(stream).HandleNextDocument(*this);
        } catch (const YAML::Exception& error) {
            // The parser's own errors become a Failure with file and line. A Failure thrown by Put
            // is no YAML::Exception and passes through unchanged.
            At(error.mark, Data::Kind::Null).Fail("{}", error.msg);
        }
        return std::move(m_root);
    }

private:
    struct Open {
        Data Node;
        YAML::anchor_t Anchor;
        std::optional<std::string> Key;  // of a map's entry whose value is still to come
    };

    void OnDocumentStart(const YAML::Mark&) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Put(At(mark, Data::Kind::Null), anchor); }
    // The alias gets a copy of the anchored node, which keeps the line of the anchor. It registers
    // no anchor itself.
    void OnAlias(const YAML::Mark&, YAML::anchor_t anchor) override { Put(m_anchors[anchor], YAML::NullAnchor); }

    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Put(At(mark, Data::Kind::Scalar).WithText(text), anchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        m_open.push_back({At(mark, Data::Kind::List), anchor});
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        m_open.push_back({At(mark, Data::Kind::Map), anchor});
    }

    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Data At(const YAML::Mark& mark, Data::Kind kind) const {
        Data node = m_root.Blank(kind);
        // The parser counts lines from 0, people from 1.
        node.m_line = mark.line + 1;
        return node;
    }

    void Close() {
        // The node must leave the stack before Put runs, since Put takes the top of the stack as
        // the parent.
        Open closed = std::move(m_open.back());
        m_open.pop_back();
        Put(std::move(closed.Node), closed.Anchor);
    }

    void Put(Data node, YAML::anchor_t anchor) {
        // The copy is kept before the node is moved into its parent below.
        if (anchor != YAML::NullAnchor)
            m_anchors[anchor] = node;
        if (m_open.empty()) {
            m_root = std::move(node);
            return;
        }
        // A map's keys and values arrive in turn. For "a: 1" the scalar "a" finds no waiting key
        // and becomes Key; the scalar "1" then finds it, is stored as the entry ("a", 1) and
        // clears Key for the next pair. A list or map used as a key fails in Text().
        Open& parent = m_open.back();
        if (parent.Node.IsList())
            parent.Node.m_items.push_back(std::move(node));
        else if (parent.Key)
            parent.Node.m_entries.emplace_back(*std::exchange(parent.Key, std::nullopt), std::move(node));
        else if (parent.Node.Has(node.Text()))
            node.Fail("'{}' is given twice", node.Text());
        else
            parent.Key = node.Text();
    }

    Data m_root;
    std::vector<Open> m_open;
    std::map<YAML::anchor_t, Data> m_anchors;
};

Data Data::Parse(std::string_view text, std::string fileName) {
    return DataReader(std::move(fileName)).Read(text);
}

Data Data::Load(std::string_view packagePath) {
    // A file that is not found and one that cannot be read end in the same Failure, which has no
    // line because there is no node yet.
    const std::optional<std::filesystem::path> file = Package::Find(packagePath);
    const std::optional<std::string> text = file ? Files::Read(*file) : std::nullopt;
    if (!text)
        throw Failure("The package has no file '{}'", packagePath);
    return Parse(*text, file->lexically_relative(Package::Folder()).generic_string());
}

const std::string& Data::Text() const {
    // A null node passes and yields the empty string, as only scalars are given a text.
    if (IsList() || IsMap())
        Fail("a single value is expected here");
    return m_text;
}

const std::vector<Data>& Data::Items() const {
    if (IsScalar() || IsMap())
        Fail("a list is expected here");
    return m_items;
}

const std::vector<Data::Entry>& Data::Entries() const {
    if (IsScalar() || IsList())
        Fail("keys with values are expected here");
    return m_entries;
}

bool Data::Has(std::string_view key) const {
    // Unlike operator[], this does not throw on a scalar or list; it finds no entries there and
    // answers false.
    return std::ranges::find(m_entries, key, &Entry::first) != m_entries.end();
}

const Data& Data::operator[](std::string_view key) const {
    // Static, so that the returned reference stays valid. It has no file, and its Where() reads
    // "?:0".
    static const Data kMissing;
    const auto found = std::ranges::find(Entries(), key, &Entry::first);
    return found == m_entries.end() ? kMissing : found->second;
}

const Data& Data::Require(std::string_view key) const {
    const Data& value = (*this)[key];
    // A key written without a value is null and counts as missing too. The complaint comes from
    // the map, because the missing node has no position to report.
    if (!value)
        Fail("'{}' is missing", key);
    return value;
}

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    // The error points at the value of the unknown key, not at the start of the map. A null node
    // has no keys and passes.
    for (const auto& [key, value] : Entries()) {
        if (std::ranges::find(keys, key) == keys.end())
            value.Fail("'{}' means nothing here; use one of: {}", key, fmt::join(keys, ", "));
    }
}

std::string Data::Where() const {
    return fmt::format("{}:{}", m_file ? *m_file : "?", m_line);
}

Data Data::Blank(Kind kind) const {
    Data node;
    node.m_kind = kind;
    // The name is shared, not copied, among all nodes of a file.
    node.m_file = m_file;
    node.m_line = m_line;
    return node;
}

Data Data::WithText(std::string text) const {
    Data node = Blank(Kind::Scalar);
    node.m_text = std::move(text);
    return node;
}

// Only the new list takes this node's position; the items keep their own.
Data Data::WithItems(std::vector<Data> items) const {
    Data node = Blank(Kind::List);
    node.m_items = std::move(items);
    return node;
}

Data Data::WithEntries(std::vector<Entry> entries) const {
    Data node = Blank(Kind::Map);
    node.m_entries = std::move(entries);
    return node;
}

}  // namespace Engine
