// The sources that the game reads as they are.

#include "content/ContentBuild.h"

namespace Content {
namespace {

// A folder of content/ and what its files' names begin with in the package. Two folders share the
// root, so no path may occur in both.
constexpr std::pair<std::string_view, std::string_view> kFolders[] = {
    {"data", ""},          {"templates", ""},           {"scenes", "Scenes/"},
    {"models", "Models/"}, {"materials", "Materials/"}, {"animations", "Animations/"},
};

void PlanCopies(Build& build) {
    for (const auto& [folder, prefix] : kFolders) {
        // NameBelow drops the extension, so it is put back: "scenes/Menu.yaml" becomes
        // "Scenes/Menu.yaml".
        for (const Path& source : build.Sources(folder))
            build.Copy(source,
                       fmt::format("{}{}{}", prefix, build.NameBelow(folder, source), source.extension().string()));
    }
}

const Step kStep{"Copies", Stage::Make, PlanCopies};

}  // namespace
}  // namespace Content
