/*
 * Builds a mesh from a tree of parts. `Build` walks lists and fills in parameters, `Copies` makes
 * a scope for each repetition, and `BuildOnce` joins a part's shape, the model it uses and its
 * inner parts before finishing them together. Scopes are passed by value, so what a part defines
 * reaches the parts inside it but not its siblings. Another model is built in a fresh scope, and
 * sees just what `with` hands it.
 */
#include "Engine/Core/Expand.h"
#include "Engine/Core/Fields.h"
#include "Engine/Render/AssetFile.h"
#include "Engine/Render/Model/PartFinish.h"
#include "Engine/Render/Model/PartShape.h"

namespace Engine {
namespace {

constexpr int kDeepestUse = 16;
// Handled in this file; `OwnKeys` skips them and rejects keys that no one knows.
constexpr std::string_view kStructureKeys[] = {"parts", "use", "with", "params", "let", "repeat", "each", "as", "when"};

/// What a part inherits from those around it.
struct Scope {
    Variables Values;
    std::string Folder;  // where a model that is used by its bare name is looked for
    int Depth = 0;
};

Mesh Build(const Data& node, Scope scope);

/// The part's shape and finish, with their variables filled in.
Data OwnKeys(const Data& part, const Variables& values) {
    std::vector<Data::Entry> entries;
    for (const auto& [key, value] : part.Entries())
        if (IsShapeKey(key) || IsFinishKey(key))
            entries.emplace_back(key, Expand(value, values));
        else if (std::ranges::count(kStructureKeys, key) == 0)
            value.Fail("a model's part has no key '{}'", key);
    return part.WithEntries(std::move(entries));
}

Mesh BuildUsed(const Data& part, const Scope& scope) {
    const Data name = Expand(part["use"], scope.Values);
    const std::string path = ParentPath(name.Text()).empty() ? scope.Folder + "/" + name.Text() : name.Text();
    if (!FindAssetData(path))
        name.Fail("there is no model '{}'", path);
    // Ends a circle of models, which would otherwise recurse without limit.
    if (scope.Depth > kDeepestUse)
        name.Fail("the model '{}' uses itself", path);
    Scope inner{{}, std::string(ParentPath(path)), scope.Depth + 1};
    // Expanded with the caller's values, since the used model cannot see them.
    for (const auto& [key, value] : part["with"].Entries())
        inner.Values[key] = Expand(value, scope.Values);
    return Build(FindAssetData(path), inner);
}

bool IsWanted(const Data& part, const Variables& values) {
    if (!part.Has("when"))
        return true;
    const Data condition = Expand(part["when"], values);
    // Text is compared as written, so "0" and "false" drop the part but "0.0" keeps it.
    return condition && !(condition.IsScalar() &&
                          (condition.Text().empty() || condition.Text() == "0" || condition.Text() == "false"));
}

Mesh BuildOnce(const Data& part, Scope scope) {
    // Each value is stored before the next is expanded, so a later one can build on an earlier
    // one. This precedes `when`, which may use them too.
    for (const auto& [key, value] : part["let"].Entries())
        scope.Values[key] = Expand(value, scope.Values);
    if (!IsWanted(part, scope.Values))
        return {};
    const Data own = OwnKeys(part, scope.Values);
    Mesh mesh = ReadShape(own);
    if (part.Has("use"))
        mesh.Append(BuildUsed(part, scope));
    if (part.Has("parts"))
        mesh.Append(Build(part["parts"], scope));
    // Comes last so that colour, placement and the rest also apply to the inner parts.
    FinishPart(own, mesh);
    return mesh;
}

/// The scope of each copy that `repeat` or `each` asks for.
std::vector<Scope> Copies(const Data& part, const Scope& scope) {
    if (!part.Has("repeat") && !part.Has("each"))
        return {scope};
    const Data rows = Expand(part["each"], scope.Values);
    // `each` wins over `repeat`. A count of zero or less makes no copies, and the part vanishes.
    const int count = rows ? rows.Items().size() : Expand(part["repeat"], scope.Values).As<int>();
    std::vector<Scope> copies;
    for (int i = 0; i < count; ++i) {
        Variables& values = copies.emplace_back(scope).Values;
        values[part.Get<std::string>("as", "i")] = part.WithText(std::to_string(i));
        if (!rows)
            continue;
        const Data& row = rows.Items()[i];
        // Written after the index, so a row's own key of the same name replaces it. A row that is
        // not a map goes under "item": the rows a, b give i = 0 with item = a, then i = 1 with
        // item = b.
        for (const auto& [key, value] : row.IsMap() ? row.Entries() : std::vector<Data::Entry>{{"item", row}})
            values[key] = value;
    }
    return copies;
}

Mesh Build(const Data& node, Scope scope) {
    Mesh mesh;
    if (node.IsList()) {
        for (const Data& part : node.Items())
            mesh.Append(Build(part, scope));
        return mesh;
    }
    for (const auto& [key, fallback] : node["params"].Entries())
        scope.Values.try_emplace(key, fallback);
    for (const Scope& copy : Copies(node, scope))
        mesh.Append(BuildOnce(node, copy));
    return mesh;
}

MeshPtr Kept(Mesh mesh) {
    // Appending leaves spare capacity, which a mesh that is kept would hold on to.
    mesh.Vertices.shrink_to_fit();
    for (std::vector<uint32_t>& indices : mesh.Submeshes)
        indices.shrink_to_fit();
    return std::make_shared<Mesh>(std::move(mesh));
}

}  // namespace

MeshPtr Mesh::Load(std::string_view path) {
    static std::map<std::string, MeshPtr> loaded;
    MeshPtr& mesh = loaded[ToLower(path)];
    if (!mesh && FindAssetData(path))
        mesh = Kept(Build(FindAssetData(path), {{}, std::string(ParentPath(path))}));
    return mesh;
}

MeshPtr Mesh::FromData(const Data& node) {
    return Kept(Build(node, {{}, "Models"}));
}

}  // namespace Engine
