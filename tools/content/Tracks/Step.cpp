// What the game reads about the songs: their note files and the song tables.

#include "content/ContentBuild.h"
#include "content/Tracks/SongTables.h"
#include "content/Tracks/TrackLayout.h"

namespace Content {
namespace {

/// The scores, and the code that reads them.
std::vector<Path> Inputs(const Build& build, std::vector<Path> files) {
    // Both tasks below call ReadScore with the band file, so that file and the reader's sources
    // are listed as inputs beside the scores.
    std::ranges::copy(build.Sources("../tools/content/Music"), std::back_inserter(files));
    files.push_back(build.ContentFolder() / kBandFile);
    return files;
}

void WriteTables(const Engine::Data& catalogue, const std::vector<Score>& songs, Output& output) {
    catalogue.AllowOnly({"songTables", "configTables", "regions"});
    // The text is built once and goes out under each name in the list, so the tables of one list
    // are identical.
    const auto writeAll = [&](std::string_view list, const std::string& text) {
        for (const Engine::Data& table : catalogue.Require(list).Items())
            output.Write("Tables/" + table.Text() + ".txt", text);
    };
    writeAll("songTables", SongTableText(songs));
    writeAll("configTables", ConfigTableText(catalogue.Require("regions"), songs));
}

void PlanTracks(Build& build) {
    const Path band = build.ContentFolder() / kBandFile;
    const Path catalogue = build.ContentFolder() / "songs/catalogue.yaml";
    const std::vector<Path> sources = build.Sources("songs", ".score");
    // The cover test stands outside the lambda, so a missing picture fails the planning itself and
    // not the task.
    for (const Path& source : sources) {
        const std::string name = SongName(source);
        if (const std::string cover = "pictures/Covers/" + name + ".svg"; !exists(build.ContentFolder() / cover))
            Statement{source, 1}.Fail("the song has no cover, content/" + cover);
        // The lambda copies name, source and band, and so does not depend on variables that end
        // with this turn of the loop.
        build.Make(name, Inputs(build, {source}), [=](Output& output) {
            output.Write("Notes/" + name + ".txt", NoteFileText(LayOutTrack(ReadScore(source, band))));
        });
    }
    // The order of sources becomes the SortId column and decides which song comes first and must
    // be free. The lambda holds build by reference, so build has to live until the task has run.
    build.Make("tables", Inputs(build, build.Sources("songs")), [=, &build](Output& output) {
        std::vector<Score> songs;
        for (const Path& source : sources)
            songs.push_back(ReadScore(source, band));
        WriteTables(build.ReadYaml(catalogue), songs, output);
    });
}

const Step kStep{"Tracks", Stage::Make, PlanTracks};

}  // namespace
}  // namespace Content
