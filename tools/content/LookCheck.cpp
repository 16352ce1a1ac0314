// Every look that a table offers can be worn, and has its picture for the stores.

#include "content/ContentBuild.h"

#include "Engine/Core/Package.h"
#include "Engine/Render/Material.h"
#include "Engine/Scene/Object.h"
#include "Engine/Scene/Template.h"

namespace Content {
namespace {

/// A look's id follows each of the names.
struct Kind {
    std::string_view Table;
    std::string_view Picture;
    std::string_view Part;  // of the figure; none for a skin colour, which is a material
};

constexpr Kind kKinds[] = {
    {"SkinData", "Skin_", "Clothes/"},
    {"HairData", "Hair_", "Hairs/"},
    {"Accessories", "Accessories_", "Headwear/"},
    {"SkincolorData", "Skincolor_", ""},
    {"WingsData", "Wing_", "Wings/Wing"},
};

bool CanBeWorn(const Kind& kind, const std::string& id) {
    if (kind.Part.empty())
        return Engine::Material::Load("Materials/Skincolors/" + id + "_Body") != nullptr;
    const std::vector<std::string> names = Engine::Split(std::string(kind.Part) + id, '/');
    return Engine::LoadTemplate("Player/CharacterChanger_01").FindBelow(names[0])->Find(names[1]) != nullptr;
}

void CheckRows(const Kind& kind, const Engine::Data& table) {
    for (const Engine::Data& row : table.Require("rows").Items()) {
        const std::string& id = row.Items().at(0).Text();
        if (!CanBeWorn(kind, id))
            row.Fail("the look {} has no model", id);
        if (!Engine::Package::Exists(fmt::format("Pictures/Looks/{}{}", kind.Picture, id)))
            row.Fail("the look {} has no picture in icons/Looks.yaml", id);
    }
}

void PlanLookCheck(Build& build) {
    for (const Kind& kind : kKinds) {
        if (const Path table = build.ContentFolder() / fmt::format("tables/{}.yaml", kind.Table); exists(table))
            build.Make(table.stem(), build.Sources("", ".yaml"),
                       [&build, &kind, table](Output&) { CheckRows(kind, build.ReadYaml(table)); });
    }
}

const Step kStep{"LookCheck", Stage::Check, PlanLookCheck};

}  // namespace
}  // namespace Content
