/*
 * Drives scrolling lists, pagers and a carousel with simulated drags, taps and wheel turns, and
 * checks which cells are shown and where the content comes to rest. Most tests build their scene
 * with ShowList, fill the widget, move the content by hand or by input, and let frames pass before
 * they look, since the widgets react over time. Expected positions follow from cells of 100 units
 * in a frame of 600. Drags are given in screen pixels, of which one moves the content by two
 * units.
 */
#include "Engine/Ui/UiTest.h"
#include "Framework/Widgets/InfiniteScroll.h"
#include "Framework/Widgets/RandomGroupCircularScrollView.h"
#include "Framework/Widgets/ScrollRectBase.h"
#include "Framework/Widgets/ScrollViewAutoCentered.h"

#include <set>

namespace {

class ScrollViews : public UiTest {
protected:
    /// A frame of 600 by 600 with the given components, whose content holds a cell of 600 by 100.
    void ShowList(std::string_view components) {
        // Doubled braces come out of fmt::format as single ones. The components are pasted in as
        // they are, so callers write theirs single.
        Show(fmt::format(R"(
          - {{name: List, RectTransform: {{Size: 600}}, Image: {{}}, {},
             children: [{{name: Content, RectTransform: {{Anchor: top-left, Size: 600}},
                         children: [{{name: Cell, RectTransform: {{Anchor: top-left, Size: [600, 100]}}, Image: {{}}}}]}},
                        {{name: More, RectTransform: {{}}}}]}})",
                         components));
    }

    /// The lowest and highest index among the cells that are shown.
    std::pair<int, int> Shown() const {
        // A cell in use is named by its index, so the digit test skips the template, Cell. The
        // indexes are compared as numbers, since as text 10 would come before 9. Gaps between the
        // two ends do not show.
        std::set<int> indexes;
        for (const Ref<Object>& cell : The("Content").Self().Children()) {
            if (cell->IsActive() && std::isdigit(cell->Name().front()))
                indexes.insert(std::stoi(cell->Name()));
        }
        return indexes.empty() ? std::pair(-1, -1) : std::pair(*indexes.begin(), *indexes.rbegin());
    }

    Engine::Tracked Me;
};

TEST_F(ScrollViews, ACircularListRecyclesItsCellsAndReportsTheirNumbers) {
    ShowList("ScrollRect: {Content: Content}, UICircularScrollViewPlus: {Spacing: 10, PointingEndArrow: More}");
    auto& list = The<UICircularScrollViewPlus>("List");
    int clicked = 0;
    list.Init({}, {Me, [&](Object&, int number) { clicked = number; }});
    list.ShowList(300);
    EXPECT_EQ(Shown(), std::pair(0, 5));
    EXPECT_TRUE(The("More").Self().IsActive());

    // A cell and its spacing take 110, so a view from 2205 to 2805 runs from cell 20, at 2200, to
    // cell 25, at 2750. The callback counts from one: cell 22 reports 23.
    The("Content").SetAnchoredY(2205);
    Step();
    Tap("22");
    EXPECT_EQ(Shown(), std::pair(20, 25));
    EXPECT_EQ(clicked, 23);
    EXPECT_LT(The("Content").Self().ChildCount(), 10);

    // Two cells need far less than the frame, but the content does not shrink below its 600, and
    // the arrow goes as there is no more to see.
    list.ShowList(2);
    EXPECT_EQ(Shown(), std::pair(0, 1));
    EXPECT_EQ(The("Content").Height(), 600);
    EXPECT_FALSE(The("More").Self().IsActive());
}

TEST_F(ScrollViews, GroupsGetRoomAndAPanelWhileInView) {
    ShowList("ScrollRect: {Content: Content}, RandomGroupCircularScrollView: {groupTemplate: UI/Kit/Card}");
    auto& list = The<RandomGroupCircularScrollView>("List");
    list.Init({});
    list.ShowList(30);
    // Cells of 100 laid edge to edge would put cell 5 at -500 and make 30 of them 3000 high. The
    // extra 90 and 140 are the room given to groups.
    EXPECT_EQ(list.CellInfos()[1].pos.y, -120);
    EXPECT_EQ(list.CellInfos()[5].pos.y, -590);
    EXPECT_EQ(The("Content").Height(), 3140);
    EXPECT_VEC2(list.comGroups[0].obj->Require<Engine::RectTransform>().Size(), 600, 340);

    // The view now starts at 800, well below the first group's panel of 340, which must be given
    // up.
    list.ForceSetContentPos({0, 800});
    EXPECT_FALSE(list.comGroups[0].obj);
    EXPECT_TRUE(list.comGroups[1].obj);
}

TEST_F(ScrollViews, AnInfiniteListMayStartEmptyAndReportsLongPulls) {
    ShowList("ScrollRect: {Content: Content, Movement: Unrestricted}, InfiniteScroll: {ViewTemplate: Cell}");
    auto& list = The<InfiniteScroll>("List");
    std::vector<InfiniteScroll::Direction> pulls;
    list.OnHeight = [](int) { return 98; };
    list.OnPull.Add(Me, [&](InfiniteScroll::Direction end) { pulls.push_back(end); });
    list.InitData(0);
    Step(2);
    EXPECT_EQ(Shown(), std::pair(-1, -1));

    list.InitData(50);
    The("Content").SetAnchoredY(2020);
    Step(2);
    // Items take 98 and a gap of 2 after a padding of 10, so the view from 2020 to 2620 touches
    // items 20, at 2010, to 26, at 2610. One spare is kept before them and two after.
    EXPECT_EQ(Shown(), std::pair(19, 28));

    for (const float pixels : {55, 90}) {
        // Takes the list back to its start, so that the second pull does not add to the first.
        // Only one of the two is long enough to be reported.
        list.InitData(50);
        Drag(CentreOf("List"), {0, -pixels}, 40);
    }
    EXPECT_EQ(pulls, std::vector{InfiniteScroll::Direction::Top});
}

TEST_F(ScrollViews, AnInfiniteListBackAtItsStartAsksForItsSizesAgain) {
    ShowList("ScrollRect: {Content: Content, Movement: Unrestricted}, InfiniteScroll: {ViewTemplate: Cell}");
    auto& list = The<InfiniteScroll>("List");
    int height = 98;
    list.OnHeight = [&](int) { return height; };
    list.InitData(50);
    The("Content").SetAnchoredY(2020);
    Step(2);

    // Changes what OnHeight answers while the list is far down. Back at the start the new height
    // must count for the whole content, not just for the cells in view.
    height = 150;
    The("Content").SetAnchoredY(0);
    Step(2);

    EXPECT_EQ(Shown().first, 0);
    EXPECT_EQ(The("1").AnchoredPosition().y, -(10 + 150 + 2));
    EXPECT_EQ(The("Content").Height(), 50 * 150 + 49 * 2 + 2 * 10);
}

TEST_F(ScrollViews, AnInfiniteListGlidesWhereItIsSentAndRunsOnThatWay) {
    using enum InfiniteScroll::Direction;
    // Normalised positions run from 0 at the bottom or left to 1 at the top or right, and the
    // content moves against the view: going from the top down gives it an upward, positive
    // velocity.
    const struct {
        bool Upright;
        float From, To;  // normalised positions
        std::function<void(InfiniteScroll&)> Move;
        int Way;  // of the content's velocity
    } cases[] = {
        {true, 1, 0.5f, [](InfiniteScroll& list) { list.MoveToTarget(0.5f); }, +1},
        {false, 0, 0.5f, [](InfiniteScroll& list) { list.MoveToTarget(0.5f); }, -1},
        {true, 0, 1, [](InfiniteScroll& list) { list.MoveToSide(Top); }, -1},
        {false, 1, 0, [](InfiniteScroll& list) { list.MoveToSide(Left); }, +1},
    };
    for (const auto& [upright, from, to, move, way] : cases) {
        SCOPED_TRACE(fmt::format("{} from {} to {}", upright ? "upright" : "sideways", from, to));
        ShowList(upright ? "ScrollRect: {Content: Content}, InfiniteScroll: {ViewTemplate: Cell}"
                         : "ScrollRect: {Content: Content, Vertical: false, Horizontal: true}, "
                           "InfiniteScroll: {ViewTemplate: Cell}");
        auto& list = The<InfiniteScroll>("List");
        auto& scroll = The<Engine::ScrollRect>("List");
        const int axis = upright ? 1 : 0;
        list.OnHeight = list.OnWidth = [](int) { return 98; };
        list.InitData(50);
        upright ? scroll.SetVerticalNormalizedPosition(from) : scroll.SetHorizontalNormalizedPosition(from);
        Step();

        move(list);
        std::vector<float> speeds;
        for (int frame = 0; frame < Fps / 2; ++frame, Step())
            speeds.push_back(scroll.Velocity[axis] * way);
        Wait(1);

        EXPECT_GE(std::ranges::min(speeds), 0);
        // An end of the list stops the glide, so the content must rest there. With a target in the
        // middle the product is negative only if the list now lies on the other side of it from
        // where it began: from 1 to 0.5, below 0.5.
        if (to == 0 || to == 1) {
            EXPECT_NEAR(scroll.NormalizedPosition()[axis], to, 0.001);
        } else {
            EXPECT_LT(speeds[Fps / 8], speeds[Fps / 4]) << "the speed builds up";
            EXPECT_LT((scroll.NormalizedPosition()[axis] - to) * (from - to), 0) << "it runs on past the target";
        }
    }
}

TEST_F(ScrollViews, APagerFlipsOnALongOrFastSwipe) {
    ShowList("ScrollRectBase: {Content: Content, Horizontal: true, Vertical: false, UsePage: true, Page_Count: 3}");
    The("Content").SetSize({1800, 600});
    // A swipe starts from the page the one before it reached. 300 and 430 pixels both go at about
    // 10 a frame, so length alone turns the second; 63 pixels in 3 frames turn by speed, at 21 a
    // frame. Swipes past the first or last page change nothing.
    const struct {
        float Pixels;
        int Frames;
        int Page;
    } swipes[] = {{60, 2, 0}, {-300, 30, 0}, {-430, 40, 1}, {-63, 3, 2}, {-63, 3, 2}, {63, 3, 1}};

    for (const auto& swipe : swipes) {
        Drag(CentreOf("List"), {swipe.Pixels, 0}, swipe.Frames);
        Wait(1);
        EXPECT_NEAR(The("Content").AnchoredPosition().x, swipe.Page * -600, 0.1) << swipe.Pixels;
    }
}

TEST_F(ScrollViews, APagerTurnsOnePageAWheelTurnAndRestsOnIt) {
    ShowList("ScrollRectBase: {Content: Content, Horizontal: true, Vertical: false, UsePage: true, Page_Count: 3}");
    The("Content").SetSize({1800, 600});
    // Turns towards the player go on and the others go back. At page 2 a further -1 stays there,
    // as does half a notch at page 0.
    const struct {
        float Notches;  // away from the player
        int Page;
    } turns[] = {{-1, 1}, {-3, 2}, {-1, 2}, {1, 1}, {2, 0}, {0.5f, 0}};

    Engine::Input::MovePointer(CentreOf("List"));
    for (const auto& turn : turns) {
        Engine::Input::TurnWheel(turn.Notches);
        Wait(1);
        EXPECT_NEAR(The("Content").AnchoredPosition().x, turn.Page * -600, 0.1) << turn.Notches;
        EXPECT_EQ(The<ScrollRectBase>("List").GetPageCurrentIndex(), turn.Page) << turn.Notches;
    }
}

TEST_F(ScrollViews, APagerOfOnePageComesBackToIt) {
    ShowList("ScrollRectBase: {Content: Content, Horizontal: true, Vertical: false, UsePage: true, Page_Count: 1}");
    // The content is 100 wider than the frame, so there is room to stay off the page after a fast
    // swipe.
    The("Content").SetSize({700, 600});
    Drag(CentreOf("List"), {-100, 0}, 3);
    Wait(1);

    EXPECT_NEAR(The("Content").AnchoredPosition().x, 0, 0.1);
}

TEST_F(ScrollViews, AListInAPagerTakesOnlyUprightDrags) {
    Show(R"(
      - name: Pager
        RectTransform: {Size: 600}
        ScrollRectBase: {Content: Pages, Horizontal: true, Vertical: false, Inertia: false}
        children:
          - name: Pages
            RectTransform: {Size: [3000, 600]}
            children:
              - name: List
                RectTransform: {Size: 600}
                Image: {}
                ScrollRectBase: {Content: Rows, UseDrag: false, Inertia: false}
                MainUIScrollRectInsideCtrl: {anotherScrollRect: Pager}
                children: [{name: Rows, RectTransform: {Size: [600, 3000]}}])");

    // The sum of the two positions shows the distance moved and that the other list held still.
    // Equal parts of 40 count as upright and move the rows by 80; with 42 across, the pager takes
    // the whole drag and the rows keep their 80.
    Drag(CentreOf("Pager"), {40, 40}, 2);
    EXPECT_VEC2(The("Rows").AnchoredPosition() + The("Pages").AnchoredPosition(), 0, 80);
    Drag(CentreOf("Pager"), {42, 40}, 2);
    EXPECT_VEC2(The("Rows").AnchoredPosition() + The("Pages").AnchoredPosition(), 84, 80);
}

TEST_F(ScrollViews, ACarouselWrapsAndStillCentresAfterAnUnknownId) {
    ShowList(
        "ScrollRect: {Content: Content, Horizontal: true, Vertical: false, Inertia: false, Movement: Unrestricted},"
        "ScrollViewAutoCentered: {}");
    // Sized in advance, as rows points into it and growth would move the actors.
    std::vector<ActorData> actors(20);
    std::vector<ActorData*> rows;
    for (ActorData& actor : actors) {
        actor.Id = static_cast<int>(rows.size()) + 1;
        rows.push_back(&actor);
    }
    auto& carousel = The<ScrollViewAutoCentered>("List");
    int chosen = 0;
    carousel.CreateScrollItems(rows, {Me, [&](ActorData* actor) { chosen = actor->Id; }});

    // No actor has this id. The call must leave the carousel able to centre after the drag, which
    // goes back past id 1 and so wraps to 20.
    carousel.SelectItem(99);
    Drag(CentreOf("List"), {260, 0});
    Wait(0.6f);
    EXPECT_EQ(chosen, 20);

    carousel.SelectItem(3);
    Wait(0.6f);
    EXPECT_EQ(chosen, 3);
    // Half the frame, 300, centres id 1, and a later id lies 230 further on; id 3 is two places
    // along.
    EXPECT_NEAR(The("Content").AnchoredPosition().x, 300 - 2 * 230, 0.1);
}

}  // namespace
