/*
 * Covers the song tables: which one is chosen for a player, which song follows another, and which
 * songs the tabs and recommendations list. The fixture gives one small song table and a config
 * with lists by language, and the tests compare ids. Asking for the next song can also unlock it,
 * so the order of calls matters. Progress lives in Settings under the song's id, which lets the
 * ordinary and the hot table share it.
 */
#include "Data/SongDataManager.h"

#include "Data/DataManager.h"
#include "Data/HotSongDataManager.h"
#include "Data/SongConfigManager.h"
#include "Data/TablesTest.h"
#include "Engine/Host/Phone.h"
#include "Engine/Storage/Settings.h"
#include "Framework/Resources/FileUtility.h"

using testing::ElementsAre;

namespace {

class SongTable : public TablesTest {
protected:
    SongTable() {
        // The rows are out of SortId order on purpose of the lookups: by SortId the songs run 10,
        // 20, 30, 40, 51, 52, 60. Song 40 starts unlocked, and 51 and 52 form the Christmas group
        // through CardType 1225.
        Give("songdata", "SongId;SortId;UnlockType;CardType;ExistHardLevel\n"
                         "30;3;2\n10;1;1\n20;2;3\n40;4;0\n"
                         "51;5;2;1225;1\n52;6;2;1225;1\n60;7;99;0;1");
        Give("config", "Region;DailyList;HotList\nGerman;10|20;40|777|30\nSpanish;30;10");
    }

    static SongDataManager& Table() { return SongDataManager::Instance(); }
    // Dereferences the lookup at once, so the id must be in the table.
    static SongData& Song(int id) { return *Table().GetItem(id); }
    static int After(int id) { return Table().GetNextMusic(&Song(id))->SongId; }
};

TEST_F(SongTable, TheTableFollowsOverrideCountryLanguageAndChannelInThatOrder) {
    // Each row sets two or more sources against each other. With es_HK and BR the shieldsongs
    // table wins over the Brazilian one, and a lower-case "gb" counts as well. The br, ru and pt
    // tables take no channel ending, while the Spanish and the general ones do: Spanish on
    // 1037_senorita gives songdata_es_senorita.
    const struct {
        const char *Forced, *Locale, *CountryByIp, *Language, *Channel, *Table;
    } cases[] = {
        {"mine", "en_GB", "", "", "1031_songs", "mine"},
        {"", "es_HK", "BR", "", "1031_songs", "songdata_shieldsongs"},
        {"", "en_US", "gb", "", "standard", "songdata_shieldsongs"},
        {"", "es_BR", "", "", "1031_songs", "songdata_br"},
        {"", "ru_RU", "", "Spanish", "standard", "songdata_ru"},
        {"", "en_US", "", "Spanish", "1031_songs", "songdata_es_songs"},
        {"", "en_US", "", "Spanish", "1037_senorita", "songdata_es_senorita"},
        {"", "pt_PT", "", "", "1037_senorita", "songdata_pt"},
        {"", "de_DE", "", "", "1031_songs", "songdata_songs"},
    };
    DataManager::OtherChannel();  // the draw is made, as it is before the console can change the channel
    for (const auto& each : cases) {
        setenv("LC_ALL", each.Locale, 1);
        DataManager::CurrentSongdata = each.Forced;
        DataManager::CountryCodeByIp = each.CountryByIp;
        DataManager::Language = each.Language;
        DataManager::SetChannel(each.Channel);
        EXPECT_EQ(SongDataManager::TableName(), each.Table);
    }
}

TEST_F(SongTable, TheNextSongSkipsUnofferedOnesWrapsAndKeepsChristmasApart) {
    // From 10 the search skips 20, whose UnlockType is 3. From 40 it passes the Christmas pair and
    // 60, wraps, passes 10 and 20, and stops at 30. The Christmas songs lead only to each other.
    EXPECT_EQ(After(10), 30);
    EXPECT_EQ(After(40), 30) << "the wrap passes over a song that costs diamonds";
    EXPECT_EQ(After(51), 52);
    EXPECT_EQ(After(52), 51);
    EXPECT_FALSE(Song(30).IsUnLock());
}

TEST_F(SongTable, ThreeStarsOnEveryUnlockedSongUnlockTheNext) {
    // Song 40 is the one unlocked song, so its three stars meet the condition for the whole table.
    Song(40).SetStarNum(3);

    // This lookup does the unlocking; the keys below are written as its side effect.
    EXPECT_EQ(After(10), 30);

    EXPECT_EQ(Engine::Settings::GetInt("30_IsUnLock"), 1);
    EXPECT_EQ(Engine::Settings::GetInt("30_SongPrivity"), 1);
}

TEST_F(SongTable, TheListsOfALanguageSkipUnknownSongsAndFallBackToTheFirstRow) {
    // No config row matches the current language, so the German one, being first, is used. Its 777
    // has no song and is dropped.
    EXPECT_THAT(Keys(Table().GetTabSongs(SONGTYPE::HOT)), ElementsAre(40, 30));
    EXPECT_THAT(Keys(Table().GetTabSongs(SONGTYPE::HOT, &Song(40))), ElementsAre(30));
    // 30 is the locked song on the hot list and comes alone. With 30 itself passed in, the answer
    // widens to locked songs off that list, without the unlocked 40 and without 60.
    EXPECT_THAT(Keys(Table().GetAllLockMusic(&Song(10))), ElementsAre(30));
    EXPECT_THAT(Keys(Table().GetAllLockMusic(&Song(30))), ElementsAre(10, 20, 51, 52));
    // The index counts from 0, and one past the end of "10|20" gives 0 rather than an error.
    EXPECT_EQ(SongConfigManager::Instance().GetItem("German").GetDailySong(1), 20);
    EXPECT_EQ(SongConfigManager::Instance().GetItem("German").GetDailySong(2), 0);

    DataManager::Language = "Spanish";
    EXPECT_THAT(Keys(Table().GetTabSongs(SONGTYPE::HOT)), ElementsAre(10));
}

TEST_F(SongTable, ASongIsRecommendedThreeTimesAndHardOnesComeFirst) {
    Song(51).SetDisplayedCount(3);
    Song(52).SetDisplayedCount(2);

    // 51 has been shown three times and drops out here, while 52 with two showings stays. In the
    // hard list below 51 is kept but moves to the end.
    EXPECT_THAT(Keys(Table().GetNormalSongSettlementByPrivity()), ElementsAre(52, 60, 30, 10));
    EXPECT_THAT(Keys(Table().GetHardSongSettlementByPrivity()), ElementsAre(52, 60, 51));
}

TEST_F(SongTable, ARowHasAPreviewWindowAndEqualsItself) {
    // The table has no preview columns, so these are the values a row gets without them.
    EXPECT_EQ(std::pair(Song(10).TryStart, Song(10).TryEnd), std::pair(1.0f, 20.0f));
    EXPECT_EQ(Song(10).CompareTo(Song(10)), 0);
    EXPECT_EQ(Song(10).CompareTo(Song(30)), -1);
}

TEST_F(SongTable, TheHotTableSharesProgressAndNeverLeadsToASongThatCostsDiamonds) {
    Give("HotSongData", "SongId;SortId;UnlockType;ExistHardLevel\n40;1;0\n10;2;1\n30;3;2;1");
    HotSongDataManager& hot = HotSongDataManager::Instance();
    // The stars are set through the ordinary table and have to be seen by the hot one, whose
    // search then passes 10 and unlocks 30.
    Song(40).SetStarNum(3);

    EXPECT_EQ(hot.GetNextMusic(hot.GetItem(40)), hot.GetItem(30));

    EXPECT_TRUE(Song(30).IsUnLock()) << "three stars on every unlocked song";
    // Unlike an unlock through the ordinary table, this one leaves the privity at 0.
    EXPECT_EQ(Song(30).SongPrivity(), 0);
}

TEST_F(SongTable, TheSimCountsAsACountryAndImportedSongsNeedThePermission) {
    // The SIM's country outweighs the en_US locale set by the fixture, in lower case too.
    Engine::Phone::SimCountry = "br";
    EXPECT_EQ(SongDataManager::TableName(), "songdata_br");

    Engine::Phone::SimCountry = "";
    FileUtility::SaveFile("notes", "DIYNotes/mine.txt");
    EXPECT_EQ(Table().GetDIYSongs().size(), 1u);
    // The notes file is still there; a refused permission alone empties the list.
    Engine::Phone::StoragePermission = Engine::Phone::Permission::Refused;
    EXPECT_EQ(Table().GetDIYSongs().size(), 0u);
}

}  // namespace
