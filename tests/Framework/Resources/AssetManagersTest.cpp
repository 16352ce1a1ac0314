/*
 * Runs the asset managers against a test server and checks where each asset comes from: the
 * package, the published update, a direct download or a local file. A test publishes a site,
 * launches the game with the server's address, preloads by name and then loads what has arrived.
 * Load itself only finds what is already there. Preloads answer by callback, so the tests wait for
 * the answers before they look at results. The last test is apart from this and compares version
 * numbers.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Package.h"
#include "Engine/Ui/Sprite.h"
#include "Framework/Resources/BuildUtils.h"
#include "Framework/Resources/HotUpdateFixture.h"
#include "Framework/Resources/NoteAssetManager.h"
#include "Framework/Resources/ResourceManager.h"
#include "Framework/Resources/SoundAssetManager.h"
#include "Framework/Resources/TextAssetManager.h"
#include "Framework/Windows/HintBoxWnd.h"

using namespace testing;

namespace {

class AssetManagers : public HotUpdateFixture {
protected:
    /// What the manager reports for each name, in the order it does.
    std::vector<int> Preload(auto& manager, const std::vector<std::string>& names) {
        std::vector<int> reports;
        manager.Preload(names, {Owner::App(), [&](int index) { reports.push_back(index); }});
        // Relies on one report for each name, failed ones included. A missing report would leave
        // the wait unfinished.
        Await([&] { return reports.size() == names.size(); });
        return reports;
    }

    const std::string m_audio = Engine::Package::Read(Engine::Package::List("Sounds/SoundFX").at(0)).value();
    TextAssetManager& m_tables = TextAssetManager::Instance();
    NoteAssetManager& m_notes = NoteAssetManager::Instance();
    SoundAssetManager& m_sounds = SoundAssetManager::Instance();
};

TEST_F(AssetManagers, ThePackagesTableWinsAndTablesAreNeverDownloadedForALoad) {
    Publish(Site(2, {{"tables/config.txt", "server's"}, {"tables/extra.txt", "extra"}}));
    Server.Answer("/Public/game-148/tables/unlisted.txt", Reply::Ok("unlisted"));
    Launch(Server.Url());

    // The -1 is for "unlisted", which fails although the server would answer for it, and it comes
    // before the report for index 2. An empty name counts as loaded.
    EXPECT_THAT(Preload(m_tables, {"config", "", "tables/extra.txt", "unlisted"}), ElementsAre(0, 1, -1, 2));

    EXPECT_EQ(*m_tables.Load("config"), Engine::Package::Read("Tables/config"));
    // The short name finds a table that was preloaded with its folder and ending.
    EXPECT_EQ(*m_tables.Load("extra"), "extra");
    m_tables.UnloadAssets("extra.txt");
    EXPECT_FALSE(m_tables.Load("extra"));
}

TEST_F(AssetManagers, NotesAndSoundsComeFromTheServerWhenThePackageLacksThem) {
    Publish(Site(2, {{"sounds/jingle", m_audio}}, {{"notes/New.txt", "rows"}, {"sounds/new", m_audio}}));
    Launch(Server.Url());
    EXPECT_FALSE(m_sounds.Load("New"));

    EXPECT_THAT(Preload(m_notes, {"New"}), ElementsAre(0));
    // The two sounds may arrive in either order. Their names match whatever the case of their
    // letters.
    EXPECT_THAT(Preload(m_sounds, {"sounds/New", "Jingle"}), UnorderedElementsAre(0, 1));

    EXPECT_EQ(*m_notes.Load("New"), "rows");
    EXPECT_TRUE(m_sounds.Load("New") && m_sounds.Load("Jingle"));
    // Jingle is part of the published update, so the separate resources folder is not asked for
    // it.
    EXPECT_THAT(Server.Requests("/Public/resources/sounds/jingle"), IsEmpty());
}

TEST_F(AssetManagers, ASoundThatIsNoAudioFailsUntilTheServerMendsIt) {
    Publish(Site(2, {}));
    Launch(Server.Url());
    // The replies are used in turn. The second preload succeeds only if the broken bytes were not
    // kept.
    Server.Answer("/Public/resources/sounds/new", {Reply::Ok("no audio"), Reply::Ok(m_audio)});

    EXPECT_THAT(Preload(m_sounds, {"new"}), ElementsAre(-1));
    EXPECT_THAT(Preload(m_sounds, {"new"}), ElementsAre(0));
}

TEST_F(AssetManagers, OfflineAMissingAssetFailsOnceAndSoDoesAnUnknownGroup) {
    Launch("");
    std::vector<BundlePtr> answers;
    Manager().LoadAssetBundleAsync("unknown", "sounds/x", "",
                                   [&](BundlePtr bundle, auto&) { answers.push_back(bundle); });

    EXPECT_THAT(Preload(m_notes, {"nowhere"}), ElementsAre(-1));
    EXPECT_THAT(Preload(m_sounds, {"nowhere"}), ElementsAre(-1));
    // Checked last, because the waits above give the unknown group time to answer. It must do so
    // exactly once, with null.
    EXPECT_THAT(answers, ElementsAre(nullptr));
}

TEST_F(AssetManagers, ImportedAudioIsReadOnceAndCostsItsNotesWhenUnreadable) {
    // The space and the number sign go into the address unescaped and have to be taken as part of
    // the file name.
    const std::string good = "file://" + Folder.Write("My #1.ogg", m_audio).string();
    const std::string bad = "file://" + Folder.Write("Broken.mp3", "no audio").string();
    Folder.Write("data/DIYNotes/Broken.txt", "rows");
    std::string outcomes;
    const Callback<> finish{Owner::App(), [&] { outcomes += "+"; }}, fail{Owner::App(), [&] { outcomes += "-"; }};

    m_sounds.PreLoadDIY(good, finish, fail);
    Await([&] { return outcomes == "+"; });
    m_sounds.PreLoadDIY(good, finish, fail);
    // There is no wait before this check, so the second request must have been answered within the
    // call, from the clip already read.
    EXPECT_EQ(outcomes, "++");

    m_sounds.PreLoadDIY(bad, finish, fail);
    Await([&] { return outcomes == "++-"; });
    // The failure also drops the clip of the earlier import, so the wrong song cannot play.
    EXPECT_FALSE(m_sounds.LoadDIY());
    EXPECT_FALSE(DataFile("DIYNotes/Broken.txt"));
    EXPECT_TRUE(HintBoxWnd::Exist());
}

TEST_F(AssetManagers, ACoverIsDownloadedOnceAndThenAnsweredAtOnce) {
    Publish(Site(2, {}, {{"covers/New.png", Engine::Package::Read("Pictures/bigicon").value()}}));
    Launch(Server.Url());
    std::vector<Engine::SpritePtr> sprites;
    const Callback<Engine::SpritePtr> keep{Owner::App(), [&](Engine::SpritePtr sprite) { sprites.push_back(sprite); }};

    ResourceManager::LoadTexture("New", keep);
    Await([&] { return !sprites.empty(); });
    ResourceManager::LoadTexture("covers/New.png", keep);

    // Both spellings name one cover. The second answer came without a wait and is the same sprite,
    // not an equal copy.
    EXPECT_THAT(sprites, ElementsAre(NotNull(), sprites[0]));
    EXPECT_EQ(sprites[0]->Size(), Vec2(192));
}

TEST_F(AssetManagers, BundlesStayUntilUnloadedAndKeptOnesBeyond) {
    Publish(Site(2, {{"sounds/a", m_audio}, {"sounds/b", m_audio}}));
    Launch(Server.Url());
    std::vector<bool> answers;
    const ResourceManager::OnBundle note{Owner::App(), [&](BundlePtr bundle) { answers.push_back(bundle != nullptr); }};

    ResourceManager::LoadAssetBundle("Sounds/A", note);
    ResourceManager::LoadAssetBundle("sounds/a", note);
    // The last argument marks this bundle as one to keep, which is why it outlives the unloading
    // below.
    ResourceManager::LoadAssetBundle("sounds/b", note, true);
    Manager().LoadAssetBundleFromCache("game-148/sounds/a", "", [&](BundlePtr bundle, auto&) { note(bundle); });
    // Unloading before all four answers are in could miss a bundle that is still on its way.
    Await([&] { return answers.size() == 4; });
    ResourceManager::UnloadAllAssetBunblde();

    EXPECT_THAT(answers, ElementsAre(false, true, true, true));
    EXPECT_FALSE(ResourceManager::LoadAsset("sounds/a", "a"));
    EXPECT_TRUE(ResourceManager::LoadAsset("sounds/b", "B"));
}

TEST(BuildUtils, ComparesVersionsNumberByNumber) {
    // As text "1.10.0" would sort before "1.9.9", but 10 is greater than 9 as a number.
    EXPECT_TRUE(BuildUtils::CheckIsNewVersion("1.9.9", "1.10.0"));
    // None of these is newer: an equal version, an older one whose later numbers are higher, one
    // with too few numbers and one with a letter.
    for (const char* target : {"1.9.9", "0.99.99", "2.0", "2.x.0"})
        EXPECT_FALSE(BuildUtils::CheckIsNewVersion("1.9.9", target)) << target;
}

}  // namespace
