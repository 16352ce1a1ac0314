/*
 * Turns data nodes into materials. A node's `base` is read first, recursively, and the node's own
 * entries are then laid over the result, so a derived material states just its differences. Keys
 * that are not settings of the material itself become shader properties, whose kind is told from
 * their name. Materials loaded by path are shared and kept, while those made from inline data are
 * new on each call.
 */
#include "Engine/Render/Material.h"

#include "Engine/Core/Fields.h"
#include "Engine/Core/Gradient.h"
#include "Engine/Render/AssetFile.h"
#include "Engine/Render/Texture.h"

namespace Engine {
namespace {

constexpr int kDeepestBase = 8;

void ReadTexture(Material& material, const std::string& name, const Data& node) {
    // A bare picture leaves the placement inherited from a base alone; a map sets it afresh, with
    // tiling 1 and offset 0 where they are absent.
    if (!node.IsMap())
        return material.SetTexture(name, node.As<TexturePtr>());
    node.AllowOnly({"picture", "gradient", "tiling", "offset"});
    material.SetTexture(name, node.Has("gradient") ? Texture::FromGradient(node["gradient"].As<Gradient>())
                                                   : node["picture"].As<TexturePtr>());
    material.SetTextureTiling(name, node.Get("tiling", Vec2(1)));
    material.SetTextureOffset(name, node.Get("offset", Vec2(0)));
}

Vec4 ReadNumbers(const Data& node) {
    if (node.IsScalar())
        return Vec4(node.As<float>());
    auto numbers = node.As<std::vector<float>>();
    // Checked before the resize, which would silently drop the extra numbers. Shorter lists are
    // filled with zeros, so [1, 2] gives (1, 2, 0, 0), while a lone 3 gives (3, 3, 3, 3).
    if (numbers.size() > 4)
        node.Fail("a vector has at most four numbers");
    numbers.resize(4);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void ReadProperty(Material& material, const std::string& name, const Data& node) {
    if (!name.starts_with('_'))
        node.Fail("a material has no key '{}'; properties begin with an underscore", name);
    if (name.ends_with("Color") || name == "_Emission")
        material.SetColor(name, node.As<Color>());
    else if (name.ends_with("Tex") || name == "_Ref")
        ReadTexture(material, name, node);
    else
        material.SetVector(name, ReadNumbers(node));
}

/// `folder` is where a `base` given by its bare name is looked for.
MaterialPtr Read(const Data& node, std::string_view folder, int depth) {
    auto material = std::make_shared<Material>();
    if (const Data& base = node["base"]) {
        const std::string path =
            ParentPath(base.Text()).empty() ? fmt::format("{}/{}", folder, base.Text()) : base.Text();
        // The depth check ends a circle of bases: a read at depth 8 may still have a base, one at
        // depth 9 may not.
        if (!FindAssetData(path) || depth > kDeepestBase)
            base.Fail("the base '{}' is missing, or is based on itself", path);
        // Replaces the blank material, so this has to come before the entries are applied.
        material = Read(FindAssetData(path), ParentPath(path), depth + 1);
    }
    for (const auto& [key, value] : node.Entries())
        if (key == "look")
            material->Shading = value.As<Look>();
        else if (key == "blend")
            material->Blending = value.As<Blend>();
        else if (key == "twoSided")
            material->TwoSided = value.As<bool>();
        else if (key == "depthWrite")
            material->DepthWrite = value.As<bool>();
        else if (key == "queue")
            material->Queue = value.As<int>();
        else if (key != "base")
            ReadProperty(*material, key, value);
    return material;
}

}  // namespace

Material::Material(Look look, Blend blending) : Shading(look), Blending(blending) {
    SetColor("_Color", kWhite);
}

MaterialPtr Material::Load(std::string_view path) {
    static std::map<std::string, MaterialPtr> loaded;
    // The lower-case key lets spellings that differ in case share one material. A path without
    // data leaves a null slot, and is looked up again next time.
    MaterialPtr& material = loaded[ToLower(path)];
    if (!material && FindAssetData(path)) {
        material = Read(FindAssetData(path), ParentPath(path), 0);
        material->Name = path;
    }
    return material;
}

MaterialPtr Material::FromData(const Data& node) {
    MaterialPtr material = Read(node, "Materials", 0);
    static int count = 0;  // a repeated line makes many, and meshes are merged by their materials' names
    material->Name = fmt::format("{} #{}", node.Where(), ++count);
    return material;
}

const MaterialPtr& Material::Default() {
    static const auto toon = std::make_shared<Material>();
    return toon;
}

}  // namespace Engine
