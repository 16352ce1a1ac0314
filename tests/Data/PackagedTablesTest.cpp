/*
 * Loads the packaged tables under each listed channel and checks that a new player can start
 * there: the default looks are unlocked, the default scene and actor have rows, and the song
 * sorted first is open. The loop sets the channel before it builds a manager, and the song table
 * is read again under six locales.
 */
#include "Data/ActorDataManager.h"
#include "Data/BackgroundDataManager.h"
#include "Data/ChannelDataManager.h"
#include "Data/DataManager.h"
#include "Data/HotSongDataManager.h"
#include "Data/LookTables.h"
#include "Data/RewardDataManager.h"
#include "Data/SongConfigManager.h"
#include "Data/SongDataManager.h"
#include "Data/VerifyDataManager.h"

#include <gtest/gtest.h>

namespace {

template <class Manager>
void ExpectFreeLook(int id) {
    // A new manager rather than Instance(), so that the table is looked up for the channel just
    // set. A missing id ends this helper before the pointer is used, while the caller goes on to
    // its next look.
    const Manager looks;
    ASSERT_TRUE(looks.ContainsItem(id)) << Manager::TableName();
    EXPECT_TRUE(looks.GetItem(id)->IsUnLock()) << Manager::TableName();
}

TEST(PackagedTables, EveryChannelFindsItsTablesWithAFreeStart) {
    EXPECT_EQ(DataManager::OtherChannel(), "standard");
    EXPECT_GT(HotSongDataManager::Instance().GetAllCount(), 0);
    EXPECT_GT(VerifyDataManager::Instance().GetAllCount(), 0);
    for (const ChannelData* channel : ChannelDataManager::Instance().GetAllItem()) {
        SCOPED_TRACE(channel->Name);
        DataManager::SetChannel(channel->Name);

        ExpectFreeLook<SkinDataManager>(DataManager::kDefaultOutfit);
        ExpectFreeLook<HairDataManager>(DataManager::kDefaultHair);
        ExpectFreeLook<AccessoriesDataManager>(DataManager::kDefaultAccessory);
        ExpectFreeLook<SkincolorDataManager>(DataManager::kDefaultSkincolor);
        ExpectFreeLook<WingsDataManager>(DataManager::kDefaultWings);
        EXPECT_TRUE(BackgroundDataManager().ContainsItem(DataManager::CurrentSceneId));
        EXPECT_TRUE(ActorDataManager().ContainsItem(ActorDataManager::kDefaultActor));
        EXPECT_GT(RewardDataManager().GetAllCount(), 0);
        EXPECT_GT(SongConfigManager().GetAllCount(), 0);

        for (const char* locale : {"en_US", "en_GB", "pt_BR", "pt_PT", "ru_RU", "es_ES"}) {
            // The song table's name follows the locale, so this has to come before the manager is
            // built.
            setenv("LC_ALL", locale, 1);
            const SongDataManager songs;
            const SongData* first = songs.GetSongBySortId(1);
            EXPECT_TRUE(first && first->IsUnLock()) << SongDataManager::TableName();
        }
    }
}

}  // namespace
