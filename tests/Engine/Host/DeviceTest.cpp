/*
 * Checks what the program learns from its surroundings and what it lets out: locale, music folder,
 * web pages and deployment overrides. The tests steer Device through environment variables, a
 * temporary home folder and a replaced PageOpener, so no real desktop is involved.
 */
#include "Engine/Host/Device.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Deployment.h"
#include "Support/TempFolder.h"

#include <gmock/gmock.h>

using namespace Engine;

TEST(Device, TheLocaleGivesLanguageAndCountry) {
    // Language and country are found independently: fi_FI has no known language but still gives
    // FI, and C gives English without a country.
    const char* cases[][3] = {
        {"pt_BR.UTF-8", "Portuguese", "BR"}, {"zh_CN", "ChineseSimplified", "CN"}, {"de_DE@euro", "German", "DE"},
        {"C.UTF-8", "English", ""},          {"fi_FI.UTF-8", "Unknown", "FI"},
    };
    for (const auto& [locale, language, country] : cases) {
        setenv("LC_ALL", locale, true);
        EXPECT_EQ(Device::Language(), language);
        EXPECT_EQ(Device::Country(), country);
    }
}

TEST(Device, FindsTheAudioFilesInTheDesktopsMusicFolder) {
    const TempFolder home;
    home.Write(".config/user-dirs.dirs", "XDG_MUSIC_DIR=\"$HOME/Musik\"\n");
    home.Write("Musik/cover.png", "");
    const auto nested = home.Write("Musik/Album/b.MP3", ""), plain = home.Write("Musik/a.ogg", "");
    setenv("HOME", home.Path().c_str(), true);
    // Values inherited from the shell running the test could otherwise lead past the folder file
    // written above.
    unsetenv("XDG_MUSIC_DIR");
    unsetenv("XDG_CONFIG_HOME");

    // The order counts: "Album" sorts before "a.ogg" because capitals come first. The extension
    // matches in either case, and the picture is left out.
    EXPECT_THAT(Device::MusicFiles(), testing::ElementsAre(nested, plain));
}

TEST(Device, OpensNothingButWebPages) {
    std::vector<std::string> opened;
    Device::PageOpener = [&](const std::string& url) { opened.push_back(url); };

    for (const char* url : {"file:///bin/sh", "/privacy.html", "--help", "https://example.org/privacy"})
        Device::OpenPage(url);

    EXPECT_THAT(opened, testing::ElementsAre("https://example.org/privacy"));
}

TEST(Deployment, AnOverrideMustNameASettingAndSuitIt) {
    EXPECT_THROW(Deployment::Override("HouseAdSecs", "1"), Failure);
    EXPECT_THROW(Deployment::Override("HouseAdSeconds", "soon"), Failure);

    Deployment::Override("HouseAdSeconds", "0.5");
    EXPECT_EQ(Deployment::Number("HouseAdSeconds"), 0.5);
}
