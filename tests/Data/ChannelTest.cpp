/*
 * Sets up a channel table and stored settings, then checks when a player keeps her channel, when
 * it is drawn anew, and how often the shares pick a row.
 */
#include "Data/ChannelDataManager.h"
#include "Data/TablesTest.h"
#include "Engine/Host/Device.h"
#include "Engine/Storage/Settings.h"

using Engine::Settings;

namespace {

using Channel = TablesTest;

TEST_F(Channel, IsDrawnAgainOnlyWhenTheTableHasChanged) {
    Give("Channel", "Id;Name;Percent;PercentOldUser\n1;closed;0;0\n2;new;1;0\n3;old;0;1");
    // Name and Percent of the rows run together: closed 0, new 1, old 0. Shares of 0 and 1 leave
    // nothing to chance in the draws.
    const std::string thisTable = "closed0new1old0";
    const std::string thisVersion = Engine::Device::AppVersion();
    const struct {
        std::string Why, Stored, Table, Version, Channel;
    } launches[] = {
        {"a new player", "", "", "", "new"},
        {"nothing changed", "closed", thisTable, "0.1", "closed"},
        {"her channel has closed", "closed", "other", thisVersion, "old"},
        {"her channel is still open", "old", "other", thisVersion, "old"},
        {"the app was updated", "old", "other", "0.1", "new"},
    };
    for (const auto& launch : launches) {
        Settings::SetString("OtherChannel", launch.Stored);
        Settings::SetString("ChannelString", launch.Table);
        Settings::SetString("CurrentApplicationVersion", launch.Version);

        EXPECT_EQ(ChannelDataManager().GetChannel(), launch.Channel) << launch.Why;
        // A second manager has only what the first one stored to go by, so the answer must have
        // settled.
        EXPECT_EQ(ChannelDataManager().GetChannel(), launch.Channel) << launch.Why << ", a launch later";
    }
}

TEST_F(Channel, IsDrawnByTheSharesAndTheFirstRowTakesTheRest) {
    Give("Channel", "Id;Name;Percent\n1;a;0.25\n2;b;0.25");
    ChannelDataManager channels;
    int inFirst = 0;
    for (int draw = 0; draw < 1000; ++draw)
        inFirst += channels.DistributeChannel() == "a";
    // The first row gets its own 0.25 and the 0.5 nobody claims: 750 of 1000. The standard
    // deviation is about 14, so 80 leaves ample room for chance.
    EXPECT_NEAR(inFirst, 750, 80);
}

}  // namespace
