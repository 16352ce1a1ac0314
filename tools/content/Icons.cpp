// Pictures taken of models and templates, as listed in content/icons.

#include "content/ContentBuild.h"

#include "Engine/Render/Snapshot.h"
#include "Engine/Scene/Template.h"

namespace Content {
namespace {

using Engine::Data;

// "Object" is either a template's name, which is wrapped as {use: name}, or a template written out
// in place. Without it the icon shows a bare model, whose material may be left out.
Engine::Object& SubjectOf(const Data& icon, const std::string& name) {
    if (const Data& object = icon["Object"])
        return Engine::BuildTemplate(object.IsScalar() ? icon.WithEntries({{"use", object}}) : object, name);
    const Data renderer = icon.WithEntries({{"Model", icon.Require("Model")}, {"Material", icon["Material"]}});
    return Engine::BuildTemplate(icon.WithEntries({{"MeshRenderer", renderer}}), name);
}

// Drops the keys that choose the subject, so that only the camera shot's own settings are read
// into the Snapshot.
Engine::Snapshot ShotOf(const Data& icon) {
    std::vector<Data::Entry> settings = icon.Entries();
    std::erase_if(settings, [](const Data::Entry& entry) {
        return entry.first == "Object" || entry.first == "Model" || entry.first == "Material" || entry.first == "Alive";
    });
    return icon.WithEntries(std::move(settings)).As<Engine::Snapshot>();
}

void PlanIcons(Build& build) {
    // Any icon may draw on any of these files, so each list has them all as inputs, the renderer's
    // own code included.
    std::vector<Path> shared;
    for (const char* folder : {"data", "models", "materials", "pictures", "templates", "../src/Engine/Render"})
        std::ranges::copy(build.Sources(folder), std::back_inserter(shared));
    const std::vector<Path> windows = build.Sources("templates/UI");  // much edited, and never in an icon
    // The binary search relies on Sources returning its files sorted.
    std::erase_if(shared, [&](const Path& file) { return std::ranges::binary_search(windows, file); });

    for (const Path& list : build.Sources("icons", ".yaml")) {
        std::vector<Path> inputs = shared;
        inputs.push_back(list);
        build.Make(build.NameBelow("icons", list), inputs, [&build, list](Output& output) {
            // Asked for in the recipe, not in the plan, so a build whose icons are all fresh asks
            // for no context.
            build.RequireGraphics();
            const Data icons = build.ReadYaml(list);
            for (const auto& [name, icon] : icons.Entries()) {
                Engine::Object& subject = SubjectOf(icon, name);
                ShotOf(icon)
                    .Take(icon.Get("Alive", false) ? *Engine::Instantiate(subject) : subject)
                    .SavePng(output.File(name + ".png"));
            }
        });
    }
}

const Step kStep{"Icons", Stage::Render, PlanIcons};

}  // namespace
}  // namespace Content
