// The typefaces come from the system's font packages; see packages.txt.

#include "content/ContentBuild.h"

namespace Content {
namespace {

// The name in the package, and the file below the system's font folder.
constexpr std::pair<std::string_view, std::string_view> kFonts[] = {
    {"Title", "opentype/cherrybomb/CherryBomb-Regular.otf"},
    {"Body", "truetype/comfortaa/Comfortaa-Bold.ttf"},
    {"Arabic", "truetype/noto/NotoSansArabicUI-Bold.ttf"},
    {"Thai", "truetype/noto/NotoSansThaiUI-Bold.ttf"},
    {"Cjk", "truetype/wqy/wqy-microhei.ttc"},
};

void PlanFonts(Build& build) {
    // The extension is the source's own, as in "Fonts/Cjk.ttc". A font that isn't installed throws
    // when its size is asked for, which ends this plan and counts as a mistake.
    for (const auto& [name, file] : kFonts) {
        const Path source = Path("/usr/share/fonts") / file;
        build.Copy(source, fmt::format("Fonts/{}{}", name, source.extension().string()));
    }
}

const Step kStep{"Fonts", Stage::Make, PlanFonts};

}  // namespace
}  // namespace Content
