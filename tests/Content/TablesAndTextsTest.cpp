/*
 * Runs the content build as a separate process on small repositories with one mistake each, and
 * checks that it fails and names the file and line. The build program must lie in the same folder
 * as the test program.
 */
#include "Engine/Core/Files.h"
#include "Support/Process.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

// Gives a whole entry on one line, with the English standing in for the ten other languages, so
// only the Korean can differ. The texts go between single quotes unescaped and so mustn't contain
// an apostrophe.
std::string TextLine(const std::string& key, const std::string& english, const std::string& korean) {
    std::string line = key + ": {en: '" + english + "', ko: '" + korean + "'";
    for (const char* code : {"zh", "es", "pt", "ru", "ar", "fr", "de", "it", "id", "ja"})
        line += std::string(", ") + code + ": '" + english + "'";
    return line + "}\n";
}

TEST(ContentBuild, AMistakeOrADanglingReferenceIsNamedWithItsFileAndLine) {
    const std::string sound = TextLine("hello", "Hello", "안녕");
    const struct {
        std::string File, Text, Complaint;
    } mistakes[] = {
        {"texts/B.yaml", "# b\n" + TextLine("bye", "Bye", " "), "B.yaml:2: 'bye' has no text in Korean"},
        {"texts/B.yaml", sound, "B.yaml:1: 'hello' is defined at"},
        {"texts/B.yaml", TextLine("won", "{0} won", "승리"), "B.yaml:1: 'won' has other placeholders in Korean"},
        {"texts/B.yaml", TextLine("odd", "Odd", "\U0010FFFD"), "B.yaml:1: 'odd' in ko"},
        {"templates/Sign.yaml", "name: Sign\nUILocalization: {Key: bye}", "Sign.yaml:2: there is no text for the key"},
        {"songs/01-tune.score", "song 1 Tune", "01-tune.score:1: the song has no cover"},
        {"tables/HairData.yaml", "columns: [Id]\nrows:\n  - [2002]", "HairData.yaml:3: the look 2002 has no model"},
        {"tables/HairData.yaml", "columns: [Id]\nrows:\n  - [2001]", "HairData.yaml:3: the look 2001 has no picture"},
        {"tables/T.yaml", "columns: [Id, A]\nrows:\n  - [1]", "T.yaml:3: the row has 1 cells for 2 columns"},
        {"tables/T.yaml", "columns: [Id]\nrows:\n  - [1]\n  - [1]", "T.yaml:4: there is a row 1 already"},
        {"tables/T.yaml", "columns: [Id]\nrows: [[1]]\nvariants: {U: {2: {Id: 3}}}", "T.yaml:3: there is no row 2"},
    };
    for (const auto& mistake : mistakes) {
        // A new folder for each case, so that no earlier mistake is left to fail the build in its
        // place.
        const TempFolder repository;
        repository.Write("content/texts/A.yaml", sound);
        // The only hair model is 2001. That is why look 2002 is refused for its model, while 2001
        // gets past that check and is refused for its picture.
        repository.Write("content/templates/Player/CharacterChanger_01.yaml",
                         "children: [{name: Hairs, children: [{name: 2001}]}]");
        repository.Write("content/" + mistake.File, mistake.Text);

        const Process::Result build =
            Process::Run({Engine::Files::ProgramFolder() / "build-content", repository.Path(), repository / "package"});

        EXPECT_NE(build.Status, 0);
        EXPECT_THAT(build.Output, testing::HasSubstr(mistake.Complaint));
    }
}

}  // namespace
