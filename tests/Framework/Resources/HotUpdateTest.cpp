/*
 * Plays launches of the game against a server and checks what the hot update leaves in the cache,
 * the version lists and the loaded texts. A test publishes a site, launches, then loads files or
 * looks in the cache; a later launch starts from what is on the disk, so launches are chained to
 * see what was kept. Nginx supplies a log of what was really sent, while the scripted Server can
 * cut, delay or spoil an answer.
 */
#include "Engine/Core/Package.h"
#include "Framework/Resources/FileUtility.h"
#include "Framework/Resources/HotUpdateFixture.h"
#include "Support/Nginx.h"

using namespace testing;

namespace {

class HotUpdateFromNginx : public HotUpdateFixture {
protected:
    // Hides the fixture's function of the same name, so these tests publish to nginx and not to
    // Server.
    void Publish(const Files& site) {
        for (const auto& [path, bytes] : site)
            m_nginx.Publish(path, bytes);
    }

    Nginx m_nginx;
};

using HotUpdate = HotUpdateFixture;

TEST_F(HotUpdateFromNginx, FetchesTheMainGroupAtStartAndTheOtherOnDemand) {
    Publish(Site(2, {{"tables/a b#1.txt", "one"}, {"Thumbs.db", "junk"}}, {{"notes/song.txt", "notes"}}));

    Launch(m_nginx.Url());

    EXPECT_EQ(Cached("game-148/tables/a b#1.txt"), "one");
    EXPECT_FALSE(Cached("game-148/Thumbs.db"));
    EXPECT_FALSE(Manager().CheckFileExist(kOnDemand, "notes/song.txt"));
    EXPECT_EQ(LoadText(kOnDemand, "notes/song.txt"), "notes");

    // An empty address means no server, so the notes must come from the disk. No site published
    // about.txt, so its text can only have come with the game.
    Launch("");
    EXPECT_EQ(LoadText(kOnDemand, "notes/song.txt"), "notes");
    EXPECT_THAT(LoadText(kMain, "about.txt"), StartsWith("The main group"));
}

TEST_F(HotUpdateFromNginx, ANewVersionFetchesOnlyWhatHasChanged) {
    Publish(Site(2, {{"same.txt", "same"}, {"table.txt", "old"}}, {{"song.txt", "old"}}));
    Launch(m_nginx.Url());
    LoadText(kOnDemand, "song.txt");
    // Repeats version 2 to show that it costs no second request for the group's list: three
    // launches, two requests.
    Launch(m_nginx.Url());

    Publish(Site(3, {{"same.txt", "same"}, {"table.txt", "new"}}, {{"song.txt", "newer"}}));
    Launch(m_nginx.Url());

    EXPECT_EQ(Cached("game-148/table.txt"), "new");
    EXPECT_EQ(LoadText(kOnDemand, "song.txt"), "newer");
    const auto log = m_nginx.StopAndReadLog();
    EXPECT_THAT(log, Contains(StartsWith("/Public/game-148/same.txt")).Times(1));
    EXPECT_THAT(log, Contains(StartsWith("/Public/game-148.ver.txt")).Times(2));
}

TEST_F(HotUpdateFromNginx, ResumesAPartialFileAndStartsAfreshAfterAUselessOne) {
    // Appends the length so far, giving 0123456789101214 and so on. The text depends on its
    // position, so a piece resumed at the wrong place would not compare equal.
    std::string big;
    while (big.size() < 1'000'000)
        big += std::to_string(big.size());
    Publish(Site(2, {{"big.txt", big}, {"whole.txt", "whole"}, {"stale.txt", "fresh bytes"}}));
    // Three leftovers: a true beginning, which needs only the rest; a file with no bytes left to
    // ask for; and five bytes that do not begin the new text, so that joining them would give the
    // listed length but the wrong hash.
    PutInCache("game-148/big.txt.temp", big.substr(0, 1000));
    PutInCache("game-148/whole.txt.temp", "whole");
    PutInCache("game-148/stale.txt.temp", "STALE");

    Launch(m_nginx.Url());

    EXPECT_TRUE(Cached("game-148/big.txt") == big);
    // The two useless leftovers are dropped in this launch, and their files arrive only with the
    // next one.
    for (const char* gone : {"big.txt.temp", "whole.txt", "whole.txt.temp", "stale.txt", "stale.txt.temp"})
        EXPECT_FALSE(Cached("game-148/" + std::string(gone))) << gone;

    Launch(m_nginx.Url());

    EXPECT_EQ(Cached("game-148/whole.txt"), "whole");
    EXPECT_EQ(Cached("game-148/stale.txt"), "fresh bytes");
    EXPECT_THAT(m_nginx.StopAndReadLog(), Contains(fmt::format("/Public/game-148/big.txt 206 {}", big.size() - 1000)));
}

TEST_F(HotUpdateFromNginx, AFileThatCameAsListedButCannotBeUsedIsStillHeldToItsListing) {
    const std::string broken = "not a picture", mended = Engine::Package::Read("Pictures/bigicon").value();
    Publish(Site(2, {}, {{"cover.png", broken}}));
    Launch(m_nginx.Url());
    EXPECT_FALSE(LoadPicture(kOnDemand, "cover.png"));

    // Changes the file but not the lists. Its hash does not fit version 2, so the cached bytes
    // stay until version 3 names the new one.
    m_nginx.Publish("/Public/resources/cover.png", mended);
    EXPECT_FALSE(LoadPicture(kOnDemand, "cover.png")) << "the listing still names the broken bytes";
    EXPECT_TRUE(Cached("resources/cover.png") == broken);

    Publish(Site(3, {}, {{"cover.png", mended}}));
    Launch(m_nginx.Url());
    EXPECT_TRUE(LoadPicture(kOnDemand, "cover.png"));
    EXPECT_TRUE(Cached("resources/cover.png") == mended);
}

TEST_F(HotUpdate, ThePackagesListsDescribeItsFiles) {
    Launch("");

    for (const std::string& name : {kMain, kOnDemand}) {
        const VerInfo* group = Manager().verLocal->Find(name);
        ASSERT_TRUE(group && !group->listfiles().empty()) << name;
        for (const auto& file : group->listfiles())
            EXPECT_EQ(HashOf(LoadText(name, file->name)), file->hash) << file->name;
    }
}

TEST_F(HotUpdate, ABadDownloadLeavesTheLastGoodFileAndIsTriedAgain) {
    const std::string path = "/Public/resources/song.txt", good = "the second version";
    Publish(Site(2, {}, {{"song.txt", "first"}}));
    Launch(Server.Url());
    LoadText(kOnDemand, "song.txt");
    Publish(Site(3, {}, {{"song.txt", good}}));
    Launch(Server.Url());

    // The first answer has 18 bytes like the right text, so only the hash tells them apart. Others
    // carry the right bytes under a status that rules them out, or a part from byte 4 with no
    // partial file to join it to.
    const Reply answers[] = {
        Reply::Ok("the wrong  version"), Reply::Ok(""),          Reply::With(400, good),
        Reply::With(500, good),          Reply::With(304, ""),   Reply::With(204, ""),
        Reply::Range(good, 4),           Reply::With(206, good), Reply{"nonsense"},
    };
    for (const Reply& answer : answers) {
        SCOPED_TRACE(answer.Bytes);
        Server.Answer(path, answer);
        std::optional<bool> failed;
        Manager().Download(kOnDemand, "song.txt", [&](ResInfo&, const ResError& error) { failed = error.has_value(); });
        Await([&] { return failed.has_value(); });

        EXPECT_EQ(failed, true);
        EXPECT_FALSE(Cached("resources/song.txt.temp"));
        EXPECT_EQ(LoadText(kOnDemand, "song.txt"), "first");
    }

    Server.Answer(path, Reply::Ok(good));
    Launch(Server.Url());
    EXPECT_EQ(LoadText(kOnDemand, "song.txt"), good);
}

TEST_F(HotUpdate, AnUnlistedFileIsTakenOnlyWhenItIsComplete) {
    const std::string song = "0123456789";
    Publish(Site(2, {}));
    Launch(Server.Url());
    // Without a listing there is no hash or size to compare with. Cut(7) leaves 012 of ten bytes
    // and the range adds 345; six of ten is still incomplete, so both loads give an empty text but
    // keep the part.
    Server.Answer(
        "/Public/resources/song.txt",
        {Reply::Ok(song).Cut(7), Reply::With(206, "345", "Content-Range: bytes 3-5/10\r\n"), Reply::Ok(song)});

    EXPECT_EQ(LoadText(kOnDemand, "song.txt"), "");
    EXPECT_EQ(LoadText(kOnDemand, "song.txt"), "");
    EXPECT_EQ(Cached("resources/song.txt.temp"), "012345");
    EXPECT_EQ(LoadText(kOnDemand, "song.txt"), song) << "a server that ignores the range starts the file again";
}

TEST_F(HotUpdate, NoListCanMakeTheGameWriteOutsideItsCache) {
    const std::string outside = Folder / "outside.txt";
    Files main{{"fine.txt", "fine"}};
    // An absolute path, a climb with slashes and one with backslashes.
    for (const std::string& name : {outside, std::string("../../../a.txt"), std::string("x\\..\\..\\..\\b.txt")})
        main[name] = "evil";
    Files site = Site(2, main);
    site[kAllGroups] += "resources|../../|hash|1\n";
    Publish(site);

    Launch(Server.Url());

    EXPECT_EQ(LoadText(kOnDemand, "../../c.txt"), "");
    EXPECT_THAT(Manager().verLocal->Find(kMain)->listfiles(), SizeIs(2));
    EXPECT_THAT(Server.Requests("/Public/resources.ver.txt"), SizeIs(1));
    EXPECT_EQ(Cached("game-148/fine.txt"), "fine");
    EXPECT_THAT(FileUtility::GetAllFilesInFolder(Folder.Path()), Each(HasSubstr("/data/vercache/")));
}

TEST_F(HotUpdate, AGroupListThatFailsIsAskedForAgainAtTheNextLaunch) {
    const Files site = Site(2, {{"table.txt", "table"}});
    Publish(site);
    // The version must stay at 1 after these. Were 2 recorded, the next launch would take the
    // group as up to date and not ask for its list again.
    for (const Reply& answer : {Reply::With(503, ""), Reply::Ok(""), Reply::Ok("<html>Log in</html>"),
                                Reply::Ok("Ver:2|FileCount:1\ntable.txt|hash|many\n")}) {
        Server.Answer("/Public/game-148.ver.txt", answer);
        Launch(Server.Url());
        EXPECT_EQ(Manager().verLocal->Find(kMain)->listverid, 1) << answer.Bytes;
    }

    Publish(site);
    Launch(Server.Url());
    EXPECT_EQ(Cached("game-148/table.txt"), "table");
}

TEST_F(HotUpdate, ASlowServerHoldsTheStartForFiveSecondsAndItsLateAnswerStillCounts) {
    const Files site = Site(2, {{"table.txt", "table"}});
    Publish(site);
    // Both answers hold back their last byte and keep the connection open until Continue sends it.
    Server.Answer(kAllGroups, Reply::Ok(site.at(kAllGroups)).Cut(1, true));
    Server.Answer("/Public/game-148/table.txt", Reply::Ok("table").Cut(1, true));
    BeginLaunch(Server.Url());
    Await([&] { return !Server.Requests(kAllGroups).empty(); });

    Wait(4.9f);
    EXPECT_EQ(Finishes, 0);
    Server.Continue("\n");
    Await([&] { return Cached("game-148/table.txt.temp").has_value(); });
    // Makes 5.1 seconds, past the limit of 5 set in BeginLaunch, so the start is released although
    // the table still lacks a byte.
    Wait(0.2f);
    EXPECT_EQ(Finishes, 1);

    Server.Continue("e");
    Await([&] { return Cached("game-148/table.txt").has_value(); });
    Step(5);
    EXPECT_EQ(Finishes, 1);
}

TEST_F(HotUpdate, AStalledTransferResumesAfterFiveSilentSecondsAndIsGivenUpAtTheThirdStall) {
    const std::string path = "/Public/resources/song.txt", song = "0123456789";
    Publish(Site(2, {}, {{"song.txt", song}}));
    Launch(Server.Url());
    // Of ten bytes the first reply sends 01 and Continue adds 2; the second sends 345 and the
    // third nothing. Progress is thus 0.2, 0.3 and 0.6.
    Server.Answer(path, {Reply::Ok(song).Cut(8, true), Reply::Range(song, 3).Cut(4, true), Reply::Silence()});
    std::optional<bool> failed;
    float progress = 0;
    Manager().Download(kOnDemand, "song.txt", [&](ResInfo&, const ResError& error) { failed = error.has_value(); },
                       {Owner::App(), [&](float value) { progress = value; }});

    Await([&] { return progress == 0.2f; });
    Wait(4);
    Server.Continue("2");
    Await([&] { return progress == 0.3f; });
    // Almost nine seconds have passed, but only 4.9 since the last byte: a byte that arrives
    // restarts the count of silence.
    Wait(4.9f);
    EXPECT_THAT(Server.Requests(path), SizeIs(1));
    Wait(0.2f);
    Await([&] { return progress == 0.6f; });
    Wait(5.1f);
    Await([&] { return Server.Requests(path).size() == 3; });
    EXPECT_EQ(failed, std::nullopt);
    Wait(5.1f);

    EXPECT_EQ(failed, true);
    EXPECT_EQ(Server.Requests(path)[1].Range, "bytes=3-");
    EXPECT_EQ(Server.Requests(path)[2].Range, "bytes=6-");
    EXPECT_EQ(Cached("resources/song.txt.temp"), "012345");
}

TEST_F(HotUpdate, TheCacheAndThePackageMergeByTheirVersions) {
    const auto launchWithCachedVersion = [&](int version) {
        PutInCache("vercache.ver.txt", "Ver:1\ngame-148||h|2\nunknown||h|1\n");
        PutInCache("game-148.ver.txt", fmt::format("Ver:{}|FileCount:2\nabout.txt|h|1|2\nextra.txt|h|1|18\n", version));
        Launch("");
    };

    // At an equal version the cached row wins, so about.txt counts as downloaded. At version 0 the
    // packaged row wins, yet extra.txt keeps its cached row.
    launchWithCachedVersion(1);
    EXPECT_EQ(Manager().GetResInfo(kMain, "about.txt")->state, ResState_UseDownloaded);
    EXPECT_FALSE(Manager().CheckGroupExist("unknown"));

    launchWithCachedVersion(0);
    EXPECT_EQ(Manager().GetResInfo(kMain, "about.txt")->state, ResState_UseLocal);
    EXPECT_EQ(Manager().GetResInfo(kMain, "extra.txt")->ToString(), "extra.txt|h|1|18");
}

TEST_F(HotUpdate, DamagedOrUnwritableCacheListsDoNotStopTheStart) {
    Launch("");
    for (const char* list : {"game-148.ver.txt", "vercache.ver.txt"}) {
        PutInCache(list, "Ver:9|FileCount:1\nhalf a row|");
        Launch("");
        EXPECT_TRUE(Manager().CheckFileExist(kMain, "about.txt")) << list;
    }

    // A folder where the list is to be saved makes writing it fail. The old file must go first, or
    // the folder could not be made.
    std::filesystem::remove(Folder / "data/vercache/game-148.ver.txt");
    PutInCache("game-148.ver.txt/in the way", "");
    Publish(Site(2, {{"table.txt", "table"}}));
    Launch(Server.Url());
    EXPECT_EQ(LoadText(kMain, "table.txt"), "table");
}

TEST_F(HotUpdate, TheQueueRunsFiveAtATimeHandsOverOneAFrameAndJoinsEqualAddresses) {
    Launch("");
    std::vector<int> answered;
    // Caller 100 asks for address 0, as caller 0 did. It takes over that place in the queue, so
    // caller 0 is never answered and eight calls give seven answers.
    for (const int caller : {0, 1, 2, 3, 4, 5, 6, 100})
        Manager().LoadFromStreamingAssets(std::to_string(caller % 100), "",
                                          [&, caller](auto*, auto&) { answered.push_back(caller); });

    Step();
    EXPECT_EQ(Manager().runnerCount(), 5);
    Step(3);
    EXPECT_THAT(answered, ElementsAre(100, 1, 2));
    Step(10);
    EXPECT_THAT(answered, ElementsAre(100, 1, 2, 3, 4, 5, 6));
}

TEST(VersionLists, PublishedListsMayHaveAMarkAtSignsAndAnyLineEnds) {
    // Starts with a UTF-8 byte order mark and mixes CRLF, an empty line and a lone CR. The row
    // with at signs gets lower case and forward slashes and loses its extra field; the row with
    // bars keeps its capital.
    const auto list = GroupList::Parse("\xEF\xBB\xBFVer:7|FileCount:2\r\n\r\nSounds\\Loud@h1@10@more\rA.png|h2|20",
                                       GroupList::Copy::Published);

    ASSERT_TRUE(list);
    EXPECT_EQ(list->Version, 7);
    EXPECT_THAT(list->Rows, ElementsAre(FieldsAre("sounds/loud", "h1", 10, 0), FieldsAre("A.png", "h2", 20, 0)));
}

}  // namespace
