/*
 * Checks that settings survive relaunches, a killed process, a full disk and a damaged file.
 * Opening the store again on the same temporary folder plays the part of a new launch. A forked
 * child that keeps committing supplies the process to kill, and a file size limit of zero supplies
 * the full disk. The store is one per process, so each test of the fixture leaves it closed for
 * the next.
 */
#include "Engine/Storage/Settings.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Stored.h"
#include "Support/ProcessState.h"
#include "Support/TempFolder.h"

#include <csignal>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

using namespace Engine;

namespace {

class SettingsStore : public testing::Test {
protected:
    // Runs before the members are destroyed, so the store is closed while its folder still exists.
    ~SettingsStore() override { Settings::Close(); }

    void Relaunch() { Settings::Open(m_folder.Path()); }

    ProcessState m_process;
    TempFolder m_folder;
};

/// No file of this process can grow, or be written to at all, while this lives.
class FullDisk {
public:
    FullDisk() {
        // Writing past the limit raises this signal, which would end the process. Once it is
        // ignored, the write fails with an error instead, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        // Only the soft limit drops to zero. The hard one stays, so the destructor can raise the
        // soft limit again without special rights.
        const rlimit nothing{0, m_before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nothing);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    rlimit m_before{};
};

/// Another process that has the store open. It reports each purchase that it has committed, and goes on buying.
class Shopper {
public:
    explicit Shopper(const std::filesystem::path& folder) {
        int ends[2];
        if (pipe(ends) != 0 || (m_id = fork()) < 0)
            throw Failure("cannot fork");
        if (m_id == 0) {
            close(ends[0]);
            // Shop never returns, so the child cannot run on into the test's own code.
            Shop(folder, ends[1]);
        }
        // With the parent's copy of the writing end closed, a read ends once the child is dead;
        // otherwise it would wait forever.
        close(ends[1]);
        m_reports = ends[0];
    }

    ~Shopper() {
        // SIGKILL cannot be caught, so the child gets no chance to finish or close anything.
        // Waiting for it makes sure that it no longer holds the store when the test opens it.
        kill(m_id, SIGKILL);
        waitpid(m_id, nullptr, 0);
        close(m_reports);
    }

    // Blocks until the child reports another commit, and gives -1 if the child has ended.
    int NextPurchase() const {
        int count = -1;
        return read(m_reports, &count, sizeof count) == sizeof count ? count : -1;
    }

private:
    [[noreturn]] static void Shop(const std::filesystem::path& folder, int reports) {
        Settings::Open(folder);
        // Goes on from the stored count, so later shoppers build on what earlier ones saved.
        for (int count = Settings::GetInt("Bought") + 1;; ++count) {
            Settings::SetInt("Bought", count);
            // The long text makes each commit larger, leaving more time for a kill to land inside
            // one. Its letter changes with every count.
            Settings::SetString("Padding", std::string(20'000, static_cast<char>('a' + count % 26)));
            // Always 500 times Bought within one commit, so any other ratio on disk betrays a
            // commit that was half kept.
            Settings::SetInt("Spent", count * 500);
            Settings::Commit();
            // Reported only after the commit, so every count that the parent reads must be found
            // in the store later.
            if (write(reports, &count, sizeof count) < 0)
                _exit(0);
        }
    }

    pid_t m_id = 0;
    int m_reports = -1;
};

TEST_F(SettingsStore, ValuesKeepTheirTypesAcrossLaunches) {
    Relaunch();
    Settings::SetInt("count", -7);
    Settings::SetInt("Count", 8);
    Settings::SetFloat("rate", 0.1f);
    Settings::SetString("digits", "007");
    // The length is given because the text holds a zero byte: four single bytes and three for the
    // last character make 7.
    Settings::SetString("odd", std::string("a\0'\"歌", 7));
    Settings::SetInt("gone", 1);
    Settings::Commit();
    // Never committed explicitly, so it is the relaunch that must carry the deletion over.
    Settings::Delete("gone");

    Relaunch();

    EXPECT_EQ(Settings::GetInt("count"), -7);
    EXPECT_EQ(Settings::GetFloat("Count"), 8);
    EXPECT_EQ(Settings::Get("rate"), Settings::Value(0.1));
    EXPECT_EQ(Settings::GetString("digits"), "007");
    // Text is not converted to a number even if it consists of digits, so the fallback of 5 comes
    // back.
    EXPECT_EQ(Settings::GetInt("digits", 5), 5);
    EXPECT_EQ(Settings::GetString("odd"), std::string("a\0'\"歌", 7));
    EXPECT_FALSE(Settings::Has("gone"));
}

TEST_F(SettingsStore, NothingWrittenAfterClearingAndClosingComesBack) {
    Relaunch();
    Settings::SetInt("old", 1);
    Settings::Commit();

    Settings::Clear();
    Settings::Close();
    Settings::SetInt("late", 1);
    Relaunch();

    EXPECT_FALSE(Settings::Has("old"));
    EXPECT_FALSE(Settings::Has("late"));
}

TEST_F(SettingsStore, AKilledGameKeepsEveryCommitAndNoHalfOfOne) {
    for (int round = 1; round <= 25; ++round) {
        int committed = 0;
        {
            // The block ends the shopper's life before the store is opened here. Waiting for at
            // least three reports ensures that something was committed.
            const Shopper shopper(m_folder.Path());
            for (int purchase = 0; purchase < round * 3; ++purchase)
                committed = shopper.NextPurchase();
            usleep(round * 37);  // so that the blow lands at another moment of a commit each time
        }
        ASSERT_GT(committed, 0);

        Relaunch();
        // The child may have finished another commit after the last report that was read, so the
        // stored count can be higher but never lower.
        EXPECT_GE(Settings::GetInt("Bought"), committed);
        EXPECT_EQ(Settings::GetInt("Spent"), Settings::GetInt("Bought") * 500);
        // The next round's shopper could not open the store while this process holds it.
        Settings::Close();
    }
}

TEST_F(SettingsStore, ASecondCopyIsRefusedUntilTheFirstIsGone) {
    {
        const Shopper first(m_folder.Path());
        // The first report proves that the child has the store open; without this wait the
        // relaunch might get there first.
        first.NextPurchase();
        EXPECT_THAT([&] { Relaunch(); }, testing::ThrowsMessage<Failure>(testing::HasSubstr("another copy")));
    }
    Relaunch();
    EXPECT_GT(Settings::GetInt("Bought"), 0);
}

TEST_F(SettingsStore, OnAFullDiskTheGamePlaysOnAndSavesWhenItCan) {
    Relaunch();
    Settings::SetInt("Diamonds", 100);
    Settings::Commit();
    {
        const FullDisk full;
        for (int frame = 1; frame <= 3; ++frame) {
            Settings::SetInt("Diamonds", 100 + frame);
            Settings::Commit();
        }
        EXPECT_EQ(Settings::GetInt("Diamonds"), 103);
    }
    // Three commits failed, but the log holds one error, not one for each frame.
    EXPECT_EQ(std::ranges::count(Log::Recent(), Log::Level::Error, &Log::Line::Severity), 1);

    // The limit is lifted by now, so the value held in memory reaches the file.
    Relaunch();
    EXPECT_EQ(Settings::GetInt("Diamonds"), 103);
}

TEST_F(SettingsStore, AWholeLaunchOnAFullDiskReadsTheOldFileAndLeavesItWhole) {
    Relaunch();
    Settings::SetInt("Diamonds", 100);
    Settings::Close();
    {
        const FullDisk full;
        Relaunch();
        EXPECT_EQ(Settings::GetInt("Diamonds"), 100);
        Settings::SetInt("Diamonds", 5);
        // Closed while nothing can be written, so the 5 is lost and the earlier 100 must remain
        // intact.
        Settings::Close();
    }
    Relaunch();
    EXPECT_EQ(Settings::GetInt("Diamonds"), 100);
}

TEST_F(SettingsStore, AFirstLaunchOnAFullDiskMakesTheFileLater) {
    {
        const FullDisk full;
        Relaunch();
        Settings::SetInt("Diamonds", 5);
        Settings::Commit();
    }
    Relaunch();
    EXPECT_EQ(Settings::GetInt("Diamonds"), 5);
}

TEST_F(SettingsStore, ADamagedFileIsMovedAsideAndNeverOverwritten) {
    Relaunch();
    // Enough keys to make the file longer than the 12288 bytes that the third case reaches into.
    for (int key = 0; key < 2000; ++key)
        Settings::SetInt(std::to_string(key), key);
    Settings::Close();
    const std::string sound = Files::Read(m_folder / "settings.db").value();

    // Three kinds of damage: no database at all, a file cut in half, and one with a sound start
    // but 4096 bytes overwritten from offset 8192.
    const std::pair<std::string, std::string> cases[] = {
        {"settings.db.damaged", "this is no database, though it is long enough to be mistaken for the head of one"},
        {"settings.db.damaged-2", sound.substr(0, sound.size() / 2)},
        {"settings.db.damaged-3", std::string(sound).replace(8192, 4096, 4096, 'x')},
    };
    for (const auto& [aside, bytes] : cases) {
        // Closed first, so that the open store cannot touch the file while it is being replaced.
        Settings::Close();
        m_folder.Write("settings.db", bytes);
        Relaunch();
        // The sound file had this key, so its absence shows that the store began anew.
        EXPECT_FALSE(Settings::Has("7")) << aside;
        Settings::SetInt("Diamonds", 3);
        Relaunch();
        EXPECT_EQ(Settings::GetInt("Diamonds"), 3) << aside;
    }
    // Compared after all three rounds, which shows that a later damaged file did not replace an
    // earlier one.
    for (const auto& [aside, bytes] : cases)
        EXPECT_TRUE(Files::Read(m_folder / aside) == bytes) << aside;
}

TEST(Stored, EachTypeHasItsStoredForm) {
    Stored<bool> flag{"flag", true};
    EXPECT_TRUE(flag);
    Settings::SetInt("flag", 2);
    // A stored 2 does not count as true, although it is not zero.
    EXPECT_FALSE(flag);

    Stored<double> total{"total"};
    total = 0.1;
    total += 0.2;
    EXPECT_EQ(total, 0.1 + 0.2);
    Settings::SetString("total", "0,25");
    // A comma is accepted as the decimal sign, while text that is no number reads as 0.
    EXPECT_EQ(total, 0.25);
    Settings::SetString("total", "lots");
    EXPECT_EQ(total, 0);

    Stored<DateTime> day{"day"};
    day = DateTime(2024, 3, 9, 13, 5);
    // The date is stored month first and without leading zeros. The time of day is dropped, so
    // 13:05 does not come back.
    EXPECT_EQ(Settings::GetString("day"), "3/9/2024");
    EXPECT_EQ(day.Get(), DateTime(2024, 3, 9));
}

}  // namespace
