// The tab-separated text of the game's tables, read into each kind of row.

#include "Data/ActorDataManager.h"
#include "Data/BackgroundDataManager.h"
#include "Data/ChannelDataManager.h"
#include "Data/FinishScoreDataManager.h"
#include "Data/LookTables.h"
#include "Data/RewardDataManager.h"
#include "Data/SongConfigManager.h"
#include "Data/SongData.h"
#include "Data/VerifyDataManager.h"
#include "Fuzz/Fuzz.h"
#include "Home/HomeData.h"

using ZorvikFramework::TableError;
using ZorvikFramework::TableParser;

namespace {

template <class... Row>
void ReadAs(std::string_view text) {
    const auto read = [text]<class One>(One*) {
        try {
            TableParser::ParseValue<One>(text);
        } catch (const TableError&) {
        }
    };
    (read(static_cast<Row*>(nullptr)), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = Fuzz::Text(data, size);
    ReadAs<SongData, SongConfig, ChannelData, RewardData, FinishScoreData, VerifyData, ActorData, BackgroundData,
           HomeData, SkinData, OriginHairData, AccessoriesData, SkincolorData, WingData>(text);
    try {
        TableParser::ParseGrid(text, "fuzz");  // the languages' texts
    } catch (const TableError&) {
    }
    TableParser::FieldNames(text);
    return 0;
}
