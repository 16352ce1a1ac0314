/*
 * Plays the home scene as a player does, by walking, tapping and watching ads, then checks what
 * was stored, shown and drawn. A test starts from a resident's stored values, with its own added
 * to them. Those that look at scene objects, change a stored value midway or raise an ad event run
 * the game in their own process. The steps form a chain in which each relies on where the last one
 * left her, and coin counts follow from the prices of the pads and styles.
 */
#include "Home/HomeGame.h"

#include "Engine/Host/Screen.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/RectTransform.h"
#include "Home/Furniture.h"
#include "Home/HomeDataManager.h"
#include "Services/Ads/AdsManager.h"

namespace {

using Engine::Scene::Find;
using Stock = Game::Json::Object;

/// In the test's own process, so that it can look at the scene.
Game::Setup Inspectable(Stock stored) {
    Game::Setup setup = HomeGame::Resident(std::move(stored));
    setup.InProcess = true;
    return setup;
}

/// "101/Style2", "102/Unlock"... for all that the areas of the living room show.
std::vector<std::string> Shown() {
    std::vector<std::string> shown;
    for (const Ref<Furniture>& area : Find("LivingRoom")->GetAllBelow<Furniture>()) {
        for (const Ref<Object>& child : area->Self().Children()) {
            if (child->IsActive())
                shown.push_back(area->Id() + "/" + child->Name());
        }
    }
    return shown;
}

// The share of the price that has been paid into an area, as its pad draws it: 10 coins of 20 give
// 0.5.
float FillOf(const std::string& area) {
    return Find(area + "/Unlock/Count")->Require<Engine::MeshRenderer>().Properties.GetFloat("_Progress");
}

/// In pixels from the bottom left of the screen: what is drawn of her, shadow and all.
Engine::Rect Pictured(const Object& walker) {
    const Engine::Camera& camera = *Engine::Camera::Main();
    // Starts inside out, so that the first corner sets both Min and Max. If nothing were drawn it
    // would stay that way.
    Engine::Rect pictured{Engine::Vec2(std::numeric_limits<float>::max()),
                          Engine::Vec2(std::numeric_limits<float>::lowest())};
    Engine::Drawable::Live().ForEach([&](Engine::Drawable& drawn) {
        if (!drawn.Self().IsInside(walker))
            return;
        const auto [mesh, toWorld] = drawn.GeometryFor(camera.CurrentView());
        if (!mesh || mesh->Vertices.empty())
            return;
        // Measures boxes instead of vertices, so the result may be somewhat larger than what is
        // really drawn.
        const Engine::Bounds box = mesh->LocalBounds().Transformed(toWorld);
        // The three low bits of the number choose between Min and Max for x, y and z: corner 5,
        // binary 101, is Max.x, Min.y, Max.z. All eight are needed, since any of them may be
        // outermost as the camera sees it.
        for (int corner = 0; corner < 8; ++corner) {
            const Engine::Vec2 at(camera.WorldToScreen(
                glm::mix(box.Min, box.Max, Engine::Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1))));
            pictured.Min = glm::min(pictured.Min, at);
            pictured.Max = glm::max(pictured.Max, at);
        }
    });
    return pictured;
}

// The comparisons are strict, so rectangles that only touch along an edge do not overlap.
bool Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    return glm::all(glm::lessThan(a.Min, b.Max)) && glm::all(glm::lessThan(b.Min, a.Max));
}

TEST(HomePad, LeavingOrQuittingBeforeItIsFullCostsNothing) {
    HomeGame game(HomeGame::Resident({{"HairCurrencyCount", 50}}));
    game.GoHome().WalkTo(HomeGame::kSofaPad).Wait(2);
    // She leaves the pad after the first stay and the game is killed during the second. Neither
    // fills it, so nothing is taken.
    game.WalkTo(HomeGame::kMiddle).WalkTo(HomeGame::kSofaPad).Wait(2).KillAndRelaunch();
    EXPECT_EQ(game.Coins(), 50);
    EXPECT_FALSE(game.Owns("101"));

    // The game is killed as soon as the picker shows, so by then both the price, 50 - 20 = 30, and
    // the unlocked area must have been stored.
    game.GoHome().WalkTo(HomeGame::kSofaPad).Until("HomeSwitchStyle", 3).KillAndRelaunch();
    EXPECT_EQ(game.Coins(), 30);
    EXPECT_TRUE(game.Owns("101"));
}

TEST(HomePad, AShortBalanceGoesIntoTheAreaAndCountsLater) {
    // Half of the 20 that the sofa costs.
    HomeGame game(Inspectable({{"HairCurrencyCount", 10}}));
    game.GoHome().WalkTo(HomeGame::kSofaPad).Wait(1);
    EXPECT_EQ(game.Coins(), 10);
    game.Wait(3);
    EXPECT_EQ(game.Text("HomeWnd/HairCurrencyText"), "0");
    EXPECT_EQ(game.Stored<int>("CurrentUnlockSchedule101"), 10);
    EXPECT_FLOAT_EQ(FillOf("101"), 0.5f);

    // Changes the balance while she is still standing on the pad, which must not start another
    // payment.
    Engine::Stored<int>{"HairCurrencyCount"} = 12;
    game.Wait(3);
    EXPECT_FALSE(game.Owns("101")) << "one attempt for each time she steps on it";
    // Stepping off and on again allows a new attempt. The area already holds 10, so only 10 of the
    // 12 coins are taken.
    game.WalkTo(HomeGame::kMiddle).WalkTo(HomeGame::kSofaPad).Until("HomeSwitchStyle", 1.8f);
    EXPECT_EQ(game.Coins(), 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"101/Style1", "102/Unlock"}));
}

TEST(HomePad, WithoutCoinsAGuideSendsHerRunningOnce) {
    HomeGame game(HomeGame::Resident({{"Guideroomid3", 0}}));
    game.GoHome().WalkTo(HomeGame::kSofaPad).Until("HintBoxWnd/Content", 0.5f);
    game.TapWhenReady("HomeWnd/Guide3Button", 2).Until("PrepareWnd");
    EXPECT_FALSE(game.IsVisible("HomeWnd"));

    // She still has no coins, but the guide has been followed once and must not come back.
    game.GoHome().WalkTo(HomeGame::kSofaPad).Wait(2);
    EXPECT_FALSE(game.IsVisible("HomeWnd/GuideHole3"));
    EXPECT_FALSE(game.Owns("101"));
}

TEST(HomePad, AnAdThatIsNotWatchedUnlocksNothingAndIsForgottenWithTheScene) {
    HomeGame game(Inspectable({{"HomeId101_IsUnLock", 1}}));
    // The ad is closed before its end, so the area stays locked and its pad goes back to empty.
    game.GoHome().WalkTo(HomeGame::kMiddle).WalkTo(HomeGame::kHearthPad).CloseAd().Wait(4);
    EXPECT_FALSE(game.Owns("102"));
    EXPECT_FALSE(game.IsVisible("HouseAd"));
    EXPECT_EQ(FillOf("102"), 0);

    game.Tap("HomeWnd/LeaveBtn").ReachPrepareScreen();
    // The ad service may answer after the scene is gone. The event must then find nothing of the
    // pad left to call, which would show up as a fault.
    AdsManager::instance->RewardedVideoAdShowFailedEvent("late");
    EXPECT_EQ(game.State()["faults"].AsDouble(), 0);
}

TEST(HomeStyles, AreBoughtOnceEarnedByAdAndSwapped) {
    // One coin short of the 30 that the second style costs, so that the first tap brings only a
    // hint.
    HomeGame game(Inspectable({{"HomeId101_IsUnLock", 1}, {"HairCurrencyCount", 29}}));
    game.GoHome().TapSofa();
    game.TapWhenReady("HomeSwitchStyle/Style2/DiaBtn").Until("HintBoxWnd/Content", 0.5f);
    EXPECT_EQ(game.Coins(), 29);
    EXPECT_FALSE(game.Owns("101_2"));

    Engine::Stored<int>{"HairCurrencyCount"} = 30;
    game.Tap("HomeSwitchStyle/Style2/DiaBtn");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"101/Style2", "102/Unlock"}));

    game.TapSofa();
    game.TapWhenReady("HomeSwitchStyle/Style3/AdsBtn").CloseAd();
    EXPECT_FALSE(game.Owns("101_3"));
    // An ad closed early earned nothing, and the same button must still offer another.
    game.TapWhenReady("HomeSwitchStyle/Style3/AdsBtn").WatchAd().Wait(0.2f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"101/Style3", "102/Unlock"}));

    game.TapSofa();
    // The style is owned by now, so it has a button for use in place of the one with the price,
    // and the balance stays at 0.
    game.TapWhenReady("HomeSwitchStyle/Style2/UseBtn");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"101/Style2", "102/Unlock"}));
    EXPECT_EQ(game.Coins(), 0);
}

TEST(HomeStyles, AnOpenPickerTurnsToTheAreaThatUnlocksUnderHerFeet) {
    HomeGame game(
        HomeGame::Resident({{"HomeId101_IsUnLock", 1}, {"HomeId102_IsUnLock", 1}, {"HairCurrencyCount", 70}}));
    // She stands on the table's pad while the picker is open for the sofa. The pad takes 40 of the
    // 70 coins, which leaves 30 for a style.
    game.GoHome().WalkTo(HomeGame::kTablePad).TapSofa();
    game.Until("HomeSwitchStyle", 0.1f).Wait(3).Tap("HomeSwitchStyle/Style2/DiaBtn");

    // The same tap would have bought the sofa's second style if the picker had not turned to the
    // table.
    EXPECT_TRUE(game.Owns("103_2"));
    EXPECT_FALSE(game.Owns("101_2"));
}

TEST(HomeWalker, StopsWhenTheJoystickIsHiddenUnderHerThumb) {
    // So little is left to pay that the pad unlocks as she crosses it.
    HomeGame game(HomeGame::Resident({{"CurrentUnlockSchedule101", 19}, {"HairCurrencyCount", 1}}));
    game.GoHome().WalkTo(HomeGame::kMiddle).Push({-1, 0.1f}).Until("HomeSwitchStyle", 1);
    const Engine::Vec2 place = game.Place();

    // The thumb is still down and moves while the picker covers the joystick. That must not move
    // her, either now or once the picker is closed.
    game.Do("move 0.3 0.9");
    game.Wait(0.5f).Do("release");
    game.TapWhenReady("HomeSwitchStyle/CloseBtn").Wait(0.5f);
    EXPECT_EQ(game.Place(), place);
}

TEST(HomeWalker, WallsAndTheLockedDoorHold) {
    HomeGame game(HomeGame::Resident({{"UnlockedSongsCount", 7}}));
    // Level 7 is one short of what the door asks for, so she is held there and told the level.
    game.GoHome().WalkTo(HomeGame::kByTheDoor).Walk({1, 0}, 1);
    EXPECT_EQ(game.Text("HintBoxWnd/Content"), "Level needed:8");

    // Four seconds at her speed of 3.6 are over 14 units, more than the room measures, so each
    // heading ends against a wall or slides along one.
    for (const Engine::Vec2 way : {Engine::Vec2(1, -1), {1, 1}, {-1, 1}, {-0.2f, -1}, {-1, -1}}) {
        const Engine::Vec2 place = game.Walk(way, 4).Place();
        EXPECT_LT(std::abs(place.x), 3.1f);
        EXPECT_LT(std::abs(place.y), 4);
    }
}

TEST(HomeWalker, EachRoomOpensAtItsLevel) {
    const struct {
        int Level;
        const char* Farthest;
    } kCases[] = {{8, "Kitchen"}, {14, "Bedroom"}, {15, "Music Room"}};

    for (const auto& [level, farthest] : kCases) {
        HomeGame game(HomeGame::Resident({{"UnlockedSongsCount", level}, {"HomeId101_IsUnLock", 1}}));
        // Eight seconds would take her 28.8 units, past the last room, so it is a locked door or
        // the end wall that stops her.
        game.GoHome().WalkTo(HomeGame::kByTheDoor).Walk({1, 0}, 8);
        EXPECT_EQ(game.Text("HomeWnd/RoomType"), farthest);
        // The count belongs to the room she is in: the sofa she owns shows only after she is back
        // in the living room.
        EXPECT_EQ(game.Text("HomeWnd/FurnitureUnlockCount"), "0/4");
        EXPECT_LT(game.Place().x, 24);

        game.Walk({-1, 0}, 8);
        EXPECT_EQ(game.Text("HomeWnd/RoomType"), "Living Room");
        EXPECT_EQ(game.Text("HomeWnd/FurnitureUnlockCount"), "1/4");
    }
}

TEST(HomeWalker, StaysWholeInThePictureAndClearOfTheJoystickAlongTheFront) {
    const struct {
        const char* Name;
        float Middle;
    } kRooms[] = {{"Living Room", 0}, {"Kitchen", 6.9f}, {"Bedroom", 13.8f}, {"Music Room", 20.7f}};

    // Three shapes of screen, as the width decides how much of the room's front is in view and
    // where the joystick lies.
    for (const char* size : {"540x960", "540x1260", "720x960"}) {
        // Level 15 opens all four rooms, so that she can walk through to the last.
        Game::Setup setup = Inspectable({{"UnlockedSongsCount", 15}, {"HomeId101_IsUnLock", 1}});
        setup.Size = size;
        HomeGame game(std::move(setup));
        // The ad stops the clock while she stands at the back of the room.
        game.GoHome().WalkTo(HomeGame::kHearthPad).WatchAd().TapWhenReady("HomeSwitchStyle/CloseBtn");

        const Engine::Rect screen{{0, 0}, Engine::Screen::Size()};
        const Engine::Rect joystick = Find("JoystickPanel/Joystick")->Require<Engine::RectTransform>().ScreenRect();
        for (const auto& [room, middle] : kRooms) {
            // A little to the right of the room's middle and close to the front. The round "by the
            // doorways" checks her here.
            game.WalkTo({middle + 0.4f, -3.2f});
            for (const char* where : {"by the doorways", "against the front wall"}) {
                const Engine::Rect pictured = Pictured(*Find("Walker"));
                SCOPED_TRACE(fmt::format("{}, {} {}: ({}, {}) to ({}, {})", size, room, where, pictured.Min.x,
                                         pictured.Min.y, pictured.Max.x, pictured.Max.y));
                EXPECT_EQ(game.Text("HomeWnd/RoomType"), room);
                EXPECT_TRUE(screen.Contains(pictured.Min) && screen.Contains(pictured.Max));
                EXPECT_FALSE(Overlap(pictured, joystick));
                // Takes her towards the camera, up against the wall for the second round. The next
                // room's WalkTo() starts from wherever this leaves her.
                game.Walk({0, -1}, 0.5f);
            }
        }
    }
}

TEST(HomeScene, MatchesTheTableAndDressesHerInHerLooks) {
    HomeGame game(Inspectable({{"PlayerSkinID", 1002}, {"PlayerHairID", 2008}}));
    game.GoHome();

    const HomeDataManager& table = HomeDataManager::Instance();
    // Equal numbers, together with the search for each id below, mean that neither the scene nor
    // the table has an area that the other lacks.
    EXPECT_EQ(Engine::Scene::FindAll<Furniture>().size(), table.MyHomeDataStruct2.size());
    for (const auto& [id, styles] : table.MyHomeDataStruct2) {
        const Ref<Object> area = Find(std::to_string(id));
        ASSERT_TRUE(area) << id;
        // The pad has to come right after the styles among the area's children: with three styles
        // it is at index 3.
        EXPECT_EQ(area->Require("Unlock").SiblingIndex(), std::ssize(styles)) << id;
        EXPECT_TRUE(table.Find(styles.at(0))->IsUnLock()) << id << " begins with a style that is not free";
    }
    EXPECT_TRUE(Find("Clothes")->Require("1002").IsActive());
    EXPECT_TRUE(Find("Hairs")->Require("2008").IsActive());
}

}  // namespace
