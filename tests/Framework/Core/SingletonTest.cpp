/*
 * Checks how long singletons live and how the log filters and formats. A component singleton
 * belongs to an object in the scene, a plain one and a ForTheApp value to the running app, and all
 * are made anew for the next app. Static counters and the log level outlive a test, so the
 * fixtures reset or restore them.
 */
#include "Framework/Core/Singleton.h"
#include "Framework/Core/ForTheApp.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/MonoSingleton.h"
#include "Support/EngineTest.h"

namespace {

struct Keeper : MonoSingleton<Keeper> {
    static inline int Inits = 0;
    void Init() override { ++Inits; }
};

struct Tally : Singleton<Tally> {
    int Count = 0;
};

ForTheApp<int> launchCount;

class Singletons : public EngineTest {
protected:
    Singletons() { Keeper::Inits = 0; }
};

class LevelledLog : public EngineTest {
protected:
    // The level is global. The member below took its old value before the test body ran.
    ~LevelledLog() override { GameLog::DebugLevel = m_levelBefore; }

private:
    EDebugLevel m_levelBefore = GameLog::DebugLevel;
};

TEST_F(Singletons, ADestroyedDuplicateLeavesTheFirstRegistered) {
    const Ref<Keeper> first = Object::Create("First")->Add<Keeper>();
    const Ref<Object> other = Object::Create("Second");
    const Ref<Keeper> second = other->Add<Keeper>();
    Step();

    // Only the second component is destroyed, while the object that carried it stays.
    EXPECT_FALSE(second);
    EXPECT_TRUE(other);
    EXPECT_EQ(&Keeper::Instance(), first.Get());
}

TEST_F(Singletons, AReplacementIsNotInitialisedAgain) {
    const Ref<Keeper> first = Keeper::Instance();
    first->Self().Destroy();
    Step();

    EXPECT_FALSE(first);
    EXPECT_TRUE(Keeper::Instance().Self().Name().ends_with("Keeper(Singleton) "));
    // The replacement is a new object, but Init runs once per app and not once per object.
    EXPECT_EQ(Keeper::Inits, 1);
}

TEST(SingletonsOfAnApp, AreMadeAndInitialisedAnewForTheNextApp) {
    Keeper::Inits = 0;
    for (const int launch : {1, 2}) {
        // The app ends with each pass, so counts that survived it would be 2 on the second launch.
        const Engine::App app;
        Keeper::Instance();
        EXPECT_EQ(++Tally::Instance().Count, 1) << launch;
        EXPECT_EQ(++*launchCount, 1) << launch;
        EXPECT_EQ(Keeper::Inits, launch);
    }
}

TEST_F(LevelledLog, WritesFromItsLevelUpAndLeavesBracesInPlainTexts) {
    GameLog::DebugLevel = EDebugLevel::Warn;
    GameLog::Warn("{1} after {0}", "one", 2);
    GameLog::Info("dropped");
    GameLog::Error(std::string("{0}"));

    const auto lines = Engine::Log::Recent();
    // The two texts stand side by side, so the Info between them was dropped. A lone string is not
    // taken as a format, and its braces stay.
    EXPECT_EQ(lines[lines.size() - 2].Text, "[WARN]--2 after one");
    EXPECT_EQ(lines.back().Text, "[ERROR]--{0}");
}

}  // namespace
