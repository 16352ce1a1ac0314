// Loads every template and scene, so that an unknown component, field, object or asset stops the build.

#include "content/ContentBuild.h"

#include "Engine/Scene/Template.h"

namespace Content {
namespace {

void CheckFolder(Build& build, std::string_view folder, std::string_view prefix) {
    const std::vector<Path> everything = build.Sources("");
    for (const Path& source : build.Sources(folder, ".yaml")) {
        // One with parameters is a part of others, and is checked wherever it is used.
        const std::string path = std::string(prefix) + build.NameBelow(folder, source);
        build.Make(path, everything, [path](Output&) {
            if (!Engine::Data::Load(path).Has("params"))
                Engine::LoadTemplate(path);
        });
    }
}

void PlanTemplateCheck(Build& build) {
    CheckFolder(build, "templates", "");
    CheckFolder(build, "scenes", "Scenes/");
}

const Step kStep{"TemplateCheck", Stage::Check, PlanTemplateCheck};

}  // namespace
}  // namespace Content
