/*
 * Turns the data of a template file into a tree of blueprints, working out variables on the way.
 * ReadOne reads the template that a node uses, if any, and then applies the node's own entries
 * over it; children go through ReadMany, which makes the copies and calls ReadOne for each. Scopes
 * are handed on as copies, so a variable reaches the nodes below the one that sets it but not its
 * siblings or parents.
 */
#include "Engine/Scene/Blueprint.h"

#include "Engine/Core/Expand.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Package.h"

namespace Engine {
namespace {

// Stops a template that uses itself, directly or through others, before the recursion exhausts the
// stack.
constexpr int kDeepestUse = 32;
constexpr int kMostCopies = 10'000;

constexpr std::string_view kProperties[] = {"name", "tag", "layer", "active", "position", "rotation", "scale"};
// Apply lets these keys pass because they are read elsewhere. Any other key that is neither a
// property nor starts with a capital is an error, which catches misspellings.
constexpr std::string_view kDirectives[] = {"use",  "with",   "inside", "params", "define", "let",
                                            "when", "repeat", "each",   "chain",  "as",     "children"};

struct Scope {
    // Borrowed: it points at the root file or into UsedFile's map, and local templates are looked
    // up in it.
    const Data* File;
    Variables Values;
    int Depth = 0;  // of `use` within `use`
};

Blueprint ReadOne(const Data& node, const Scope& scope);
std::vector<Blueprint> ReadMany(const Data& node, const Scope& scope);

template <class Keys>
bool Contains(const Keys& keys, std::string_view key) {
    return std::ranges::find(keys, key) != std::end(keys);
}

bool IsTrue(const Data& value) {
    // Scalars are judged by their text alone, so "0.0" counts as true.
    return value.IsScalar() ? !value.Text().empty() && value.Text() != "0" && value.Text() != "false" : bool(value);
}

/// The parts of the kit are used hundreds of times, and parsed once.
const Data& UsedFile(const Data& path) {
    // References into a std::map stay valid when more files are added, which nested templates rely
    // on while they are being read.
    static std::map<std::filesystem::path, Data> files;
    const std::optional<std::filesystem::path> file = Package::Find(path.Text());
    if (!file)
        path.Fail("there is no template '{}'", path.Text());
    if (!files.contains(*file))
        files[*file] = Data::Load(path.Text());
    return files[*file];
}

/// Sets a template's parameters from the arguments given to it and from their defaults, which may build on each other.
Scope Enter(const Data& used, Scope scope, const Data& arguments) {
    const Data& parameters = used["params"];
    // All arguments are set before any default is worked out. If b's default builds on a, whose
    // default is 2, then passing a = 5 gives b its value from 5.
    for (const auto& [name, value] : arguments.Entries()) {
        if (!parameters.Has(name))
            value.Fail("the template has no parameter '{}'", name);
        scope.Values[name] = value;
    }
    for (const auto& [name, fallback] : parameters.Entries()) {
        if (!arguments.Has(name))
            scope.Values[name] = Expand(fallback, scope.Values);
    }
    return scope;
}

Scope WithLet(const Data& node, Scope scope) {
    // Each value may use those set before it.
    for (const auto& [name, value] : node["let"].Entries())
        scope.Values[name] = Expand(value, scope.Values);
    return scope;
}

Blueprint ReadUsed(const Data& node, const Scope& scope) {
    const Data path = Expand(node["use"], scope.Values);
    if (scope.Depth == kDeepestUse)
        path.Fail("'{}' uses itself", path.Text());

    // A template of this file sees this file's variables; another file starts afresh.
    const Data& local = (*scope.File)["define"][path.Text()];
    // A template defined in this file hides a package template of the same path.
    const Data& used = local ? local : UsedFile(path);
    Scope inner = local ? Scope{scope.File, scope.Values} : Scope{&used};
    inner.Depth = scope.Depth + 1;
    // The arguments are expanded with the caller's variables, since they were written there. The
    // template's own `let` comes last, so that it can build on the parameters; ReadOne does not
    // evaluate it.
    inner = WithLet(used, Enter(used, std::move(inner), Expand(node["with"], scope.Values)));

    Blueprint blueprint = ReadOne(used, inner);
    // The last part of the path serves as the name: "Kit/Button" gives "Button", and a path
    // without a slash is taken whole, as npos + 1 is 0. The node that uses the template applies
    // its own name later and so overrides this one.
    if (!used.Has("name"))
        blueprint.Properties.emplace_back("name", path.WithText(path.Text().substr(path.Text().rfind('/') + 1)));
    return blueprint;
}

/// Fields given again move to the end, so that they are read after any shorthand that they correct.
Data MergeFields(const Data& base, const Data& changes) {
    // With fields a and b in the base and a new a in the changes, the result holds b and then the
    // new a.
    std::vector<Data::Entry> fields = base.Entries();
    std::erase_if(fields, [&](const Data::Entry& field) { return changes.Has(field.first); });
    fields.insert(fields.end(), changes.Entries().begin(), changes.Entries().end());
    return changes.WithEntries(std::move(fields));
}

/// A map changes the component or adds it, a list replaces all of its class, and `false` removes them.
void ApplyComponent(Blueprint& blueprint, const std::string& type, const Data& value) {
    auto& components = blueprint.Components;
    if (value.IsList() || value.IsScalar()) {
        std::erase_if(components, [&](const Data::Entry& each) { return each.first == type; });
        // `true` leaves exactly one component of the class, with no fields set.
        if (value.IsScalar() && value.As<bool>())
            components.emplace_back(type, value.WithEntries({}));
        for (const Data& item : value.IsList() ? value.Items() : std::vector<Data>())
            components.emplace_back(type, item);
    } else if (const auto known = std::ranges::find(components, type, &Data::Entry::first); known != components.end()) {
        // Where there are several of the class, only the first is changed.
        known->second = MergeFields(known->second, value);
    } else {
        components.emplace_back(type, value);
    }
}

// Searches depth first, so a match deep inside the first child is found before the second child
// itself. The pointer leads into Children and holds only until that vector changes.
Blueprint* FindBelow(Blueprint& blueprint, std::string_view name) {
    for (Blueprint& child : blueprint.Children) {
        if (Blueprint* found = child.Name() == name ? &child : FindBelow(child, name))
            return found;
    }
    return nullptr;
}

Blueprint& FindInside(Blueprint& root, const Data& path) {
    Blueprint* found = &root;
    // Each part may lie at any depth below the one before. The first match for a part is final: if
    // the next part is not below it, the path fails.
    for (const std::string& name : Split(path.Text(), '/')) {
        if (!(found = FindBelow(*found, name)))
            path.Fail("there is no '{}' inside", path.Text());
    }
    return *found;
}

// Works in three steps: own entries, then children, then `inside`. The last must follow the
// children so that it can reach them as well as those that came from a used template.
void Apply(Blueprint& blueprint, const Data& node, const Scope& scope) {
    for (const auto& [key, value] : node.Entries()) {
        // Properties are appended and not replaced, so a later entry must win over an earlier one,
        // as Name does by looking from the back.
        if (Contains(kProperties, key))
            blueprint.Properties.emplace_back(key, Expand(value, scope.Values));
        else if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())))
            ApplyComponent(blueprint, key, Expand(value, scope.Values));
        else if (!Contains(kDirectives, key))
            value.Fail("an object has no '{}'", key);
    }

    const Data& children = node["children"];
    // A scalar here stands for a list held in a variable, such as children passed in as an
    // argument. Its nodes are read with this scope's variables.
    const Data handedIn = children.IsScalar() ? Expand(children, scope.Values) : Data();
    for (const Data& child : (children.IsScalar() ? handedIn : children).Items())
        std::ranges::move(ReadMany(child, scope), std::back_inserter(blueprint.Children));

    for (const auto& [path, changes] : node["inside"].Entries())
        Apply(FindInside(blueprint, Expand(changes.WithText(path), scope.Values)), changes, scope);
}

Blueprint ReadOne(const Data& node, const Scope& scope) {
    // The template has to come first, since the node's own entries correct it.
    Blueprint blueprint = node.Has("use") ? ReadUsed(node, scope) : Blueprint();
    Apply(blueprint, node, scope);
    return blueprint;
}

/// The variables of each copy that a `repeat`, `chain` or `each` asks for.
std::vector<Scope> ScopesOfCopies(const Data& node, const Scope& scope) {
    const std::string counter = node.Get<std::string>("as", "i");
    const Data rows = Expand(node["each"], scope.Values);
    // If both are given, `chain` wins over `repeat`.
    const Data count = Expand(node.Has("chain") ? node["chain"] : node["repeat"], scope.Values);
    // A plain node is read once, with no counter set.
    if (!count && !node.Has("each"))
        return {scope};
    if (count && (count.As<int>() < 0 || count.As<int>() > kMostCopies))
        count.Fail("from 0 to {} copies can be made", kMostCopies);

    // A count takes precedence over the rows of `each`, which are then ignored.
    std::vector<Scope> scopes(count ? count.As<int>() : rows.Items().size(), scope);
    for (std::size_t i = 0; i < scopes.size(); ++i) {
        Variables& values = scopes[i].Values;
        values[counter] = node.WithText(std::to_string(i));
        if (count)
            continue;
        // A row that is a map also sets a variable for each of its fields: with x = 3 in the row,
        // both `item` and `x` are known. Set last, a field may replace the counter.
        const Data& row = values["item"] = rows.Items()[i];
        for (const auto& [name, value] : row.IsMap() ? row.Entries() : std::vector<Data::Entry>())
            values[name] = value;
    }
    return scopes;
}

std::vector<Blueprint> ReadMany(const Data& node, const Scope& scope) {
    std::vector<Blueprint> copies;
    for (Scope& copyScope : ScopesOfCopies(node, scope)) {
        // The copy's `let` comes before `when`, so the condition can use both the counter and the
        // values derived from it.
        const Scope inner = WithLet(node, std::move(copyScope));
        if (!node.Has("when") || IsTrue(Expand(node["when"], inner.Values)))
            copies.push_back(ReadOne(node, inner));
    }
    // Folds the copies from the end: of A, B and C, first C goes into B, then B into A, and only A
    // is returned. Each link becomes the first child, ahead of the children that the node itself
    // lists. Copies dropped by `when` are missing here, and their neighbours are joined.
    while (node.Has("chain") && copies.size() > 1) {
        Blueprint link = std::move(copies.back());
        copies.pop_back();
        copies.back().Children.insert(copies.back().Children.begin(), std::move(link));
    }
    return copies;
}

}  // namespace

Blueprint Blueprint::Of(const Data& file) {
    // No arguments are given, so every parameter takes its default. The root goes straight to
    // ReadOne and therefore always yields one object.
    return ReadOne(file, WithLet(file, Enter(file, {&file}, Data())));
}

std::string_view Blueprint::Name() const {
    // Searched from the back because the name given last counts; without one the result is empty.
    const auto name = std::ranges::find(Properties.rbegin(), Properties.rend(), "name", &Data::Entry::first);
    return name == Properties.rend() ? std::string_view() : name->second.Text();
}

}  // namespace Engine
