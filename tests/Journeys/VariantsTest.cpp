#include "Data/ChannelDataManager.h"
#include "Driver/Game.h"

namespace {

/// A player in that channel. Without the fingerprint of the channel table, the launch would draw her another one.
Game::Setup InChannel(const std::string& channel, const std::string& locale = "en_US") {
    static const std::string fingerprint = Game().ReachPrepareScreen().Stored<std::string>("ChannelString");
    return {.Stored = {{"OtherChannel", channel}, {"ChannelString", fingerprint}}, .Locale = locale + ".UTF-8"};
}

void ExpectPrepareScreen(const std::string& channel, const std::string& locale) {
    SCOPED_TRACE(channel + " in " + locale);
    Game game(InChannel(channel, locale));

    EXPECT_TRUE(game.ReachPrepareScreen().IsVisible("PrepareWnd/StartBtn"));
    EXPECT_EQ(game.Stored<std::string>("OtherChannel"), channel);
}

}  // namespace

TEST(Variants, EveryChannelReachesThePrepareScreen) {
    for (const ChannelData* channel : ChannelDataManager::Instance().GetAllItem())
        ExpectPrepareScreen(channel->Name, "en_US");
}

TEST(Variants, EveryLanguageAndCountryReachesThePrepareScreen) {
    for (const char* locale : {"en_GB", "zh_CN", "es_ES", "pt_PT", "pt_BR", "ru_RU", "ar_EG", "fr_FR", "de_DE", "it_IT",
                               "id_ID", "ja_JP", "ko_KR"})
        ExpectPrepareScreen("standard", locale);

    // The song tables that take both a channel and a language.
    for (const char* locale : {"es_ES", "pt_PT", "ru_RU"})
        ExpectPrepareScreen("1031_songs", locale);
    ExpectPrepareScreen("1037_senorita", "es_ES");
}
