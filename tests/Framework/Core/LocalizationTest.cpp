/*
 * Feeds a small table of texts to the language manager and checks which language is chosen and how
 * its texts are looked up, filled in and shown. A test calls Speak to choose a language and load
 * its texts, and may call it again to switch. Texts already on screen follow such a switch through
 * a dispatcher message.
 */
#include "Data/DataManager.h"
#include "Data/TablesTest.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Render/TextMesh.h"
#include "Framework/Core/UILocalization.h"

namespace {

class Localization : public TablesTest {
protected:
    Localization() {
        // The doubled backslash leaves a backslash and an n in the cell, which the lookup turns
        // into a line break. The Arabic placeholders use Arabic digits.
        Give("Languages", "Key;English;German;Arabic\n"
                          "own;English;Deutsch;عربي\n"
                          "two_lines;a\\nb;c\\nd;e\n"
                          "won;{1} of {0};{0}: {1};{١}-{٠}\n"
                          "story_second;one||three;x;y");
    }

    static void Speak(const std::string& language) {
        // The setting has to be in place before InitLanguage, which reads it to choose.
        DataManager::Language = language;
        LanguagesManager::Instance().InitLanguage();
    }
};

TEST_F(Localization, TheChosenLanguageBeatsTheSystemsAndEnglishStandsIn) {
    const std::tuple<const char*, const char*, const char*> cases[] = {{"de_DE.UTF-8", "", "Deutsch"},
                                                                       {"de_DE.UTF-8", "English", "English"},
                                                                       {"fi_FI.UTF-8", "", "English"},
                                                                       {"de_DE.UTF-8", "Klingon", "English"}};
    // An unknown choice gives English even where the system's language is in the table.
    for (const auto& [locale, chosen, shown] : cases) {
        setenv("LC_ALL", locale, 1);
        Speak(chosen);
        EXPECT_EQ(UILocalization::Name("own"), shown) << locale << " " << chosen;
    }
    EXPECT_THAT(LanguagesManager::Instance().supportedListShow, testing::ElementsAre("English", "Deutsch", "عربي"));
}

TEST_F(Localization, TextsTakeLineBreaksValuesAndStoryLines) {
    Speak("English");
    EXPECT_EQ(UILocalization::Name("two_lines"), "a\nb");
    EXPECT_EQ(UILocalization::Name("won", 3, "two"), "two of 3");
    EXPECT_THAT(LanguagesManager::Instance().GetStory(2), testing::ElementsAre("one", "", "three"));

    Speak("Arabic");
    // The Arabic digits still number the arguments, so one comes first with 2 and zero follows
    // with 3.
    EXPECT_EQ(UILocalization::Name("won", 3, 2), "2-3");
}

TEST_F(Localization, AMissingKeyIsAFaultOnceTheTextsAreLoaded) {
    EXPECT_EQ(UILocalization::Name("no_such_key"), "no_such_key");
    Speak("English");
    // After loading, a missing key is shown with spaces for its underscores, and the lookup is
    // counted as a fault.
    EXPECT_EQ(UILocalization::Name("no_such_key"), "no such key");
    ExpectedFaults = 1;
}

TEST_F(Localization, ATextFollowsTheLanguageUntilItIsDestroyed) {
    Speak("English");
    const Ref<Object> sign = Spawn("{TextMesh: {}, UILocalization: {Key: won, isHideSpecail: true}}");
    int messages = 0;
    Engine::Dispatcher::AddListener("LanguagleChangeUI", sign, [&] { ++messages; });
    // No values are given, so the special placeholder {0} is hidden while {1} stays.
    EXPECT_EQ(sign->Require<Engine::TextMesh>().Text(), "{1} of ");

    Speak("German");
    EXPECT_EQ(sign->Require<Engine::TextMesh>().Text(), ": {1}");

    sign->Destroy();
    Step();
    Speak("English");
    // Only the switch to German counts: the listener was added after the first Speak and ended
    // with its owner.
    EXPECT_EQ(messages, 1);
}

}  // namespace
