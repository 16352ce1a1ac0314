// The tab-separated text of the game's tables, read from the package into each kind of row as their managers read it.

#include "Data/ActorDataManager.h"
#include "Data/BackgroundDataManager.h"
#include "Data/ChannelDataManager.h"
#include "Data/FinishScoreDataManager.h"
#include "Data/LookTables.h"
#include "Data/RewardDataManager.h"
#include "Data/SongConfigManager.h"
#include "Data/SongData.h"
#include "Data/VerifyDataManager.h"
#include "Engine/Core/Package.h"
#include "Fuzz/Fuzz.h"
#include "Home/HomeData.h"
#include "Support/TempFolder.h"

#include <filesystem>
#include <fstream>

using ZorvikFramework::TableError;
using ZorvikFramework::TableParser;

namespace {

constexpr std::string_view kTable = "Fuzzed";

/// A package of one table, which each input replaces.
const std::filesystem::path& TableFile() {
    // Static like the path, and set up before it, so the folder is there when the table is first
    // written. Writing the empty table and mounting the package happen once for all inputs.
    static const TempFolder package;
    static const std::filesystem::path file = [] {
        const std::filesystem::path file = package.Write(fmt::format("Tables/{}.txt", kTable), "");
        Engine::Package::Mount(package.Path());
        return file;
    }();
    return file;
}

// Parses the same table once for each row type. The null pointer only carries the type. Each type
// has its own try, so that a table refused as one kind of row is still read as the others.
template <class... Row>
void ReadAs() {
    const auto read = []<class One>(One*) {
        try {
            TableParser::Parse<One>(kTable);
        } catch (const TableError&) {
        }
    };
    (read(static_cast<Row*>(nullptr)), ...);
}

}  // namespace

FUZZ_TARGET(Tables) {
    const std::string_view text = Fuzz::Text(data, size);
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before ReadAs() opens it. Binary mode keeps line ends as the input has them.
    std::ofstream(TableFile(), std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    ReadAs<SongData, SongConfig, ChannelData, RewardData, FinishScoreData, VerifyData, ActorData, BackgroundData,
           HomeData, SkinData, OriginHairData, AccessoriesData, SkincolorData, WingData>();
    try {
        TableParser::ParseGrid(text, "fuzz");  // the languages' texts
    } catch (const TableError&) {
    }
    TableParser::FieldNames(text);
    return 0;
}
