/*
 * Checks the window stack, the toasts, the items and the deferred calls by what they report. Test
 * windows, a test item and the tests' own callbacks append a word each to one shared string, which
 * a test compares with the exact sequence it expects. Told() reads that string and empties it, so
 * a comparison covers just what happened since the one before. The string and Pop's cut-off flag
 * are static, so the fixture resets both before each test. Tests that depend on time move it on
 * themselves with Step() and Wait().
 */
#include "Engine/Host/Screen.h"
#include "Engine/Render/RenderSettings.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTest.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/App/UIGlobalFunc.h"
#include "Framework/Core/Timer.h"
#include "Framework/Widgets/ActorItemCard.h"
#include "Framework/Windows/ControlHelper.h"
#include "Framework/Windows/EventTriggerListener.h"
#include "Framework/Windows/HintBoxWnd.h"
#include "Framework/Windows/UIRoot.h"
#include "Framework/Windows/WindowManager.h"
#include "Screens/Menu/Songs/DIYSongCard.h"
#include "Screens/Menu/Songs/FavoritesCard.h"

#include <gmock/gmock.h>

namespace {

// One string for all the tellers, so that the order between two windows, or between a window and a
// callback, shows as well as the order within one.
std::string story;

/// Tells what happens to it. It borrows a template of the game's.
class Teller : public IWindow {
public:
    // Makes OnClose() refuse. The word "close" is told before CancelClose() is called, so a
    // refused close leaves its trace too.
    bool Stubborn = false;

private:
    void Tell(std::string_view what) { story += fmt::format("{}.{} ", ClassName(), what); }
    void OnOpen() override { Tell("open"); }
    void OnShow() override { Tell("show"); }
    void OnHide() override { Tell("hide"); }
    void OnActive() override { Tell("active"); }
    void OnDeactive() override { Tell("deactive"); }
    void OnClose() override {
        Tell("close");
        if (Stubborn)
            CancelClose();
    }
};

struct A : Window<A, Teller> {
    std::string_view PrefabName() const override { return "StartUpWnd"; }
};

struct B : Window<B, Teller> {
    std::string_view PrefabName() const override { return "DownloadWnd"; }
    // Comes out of a pop-up list ahead of Pop's 3. A overrides nothing and comes after both.
    int PopWndPriority() const override { return 2; }
};

struct Pop : Window<Pop, Teller> {
    // Belongs to the class, so a test can set it whichever instance of Pop it queues.
    static inline bool CutsOff = false;

    std::string_view PrefabName() const override { return "LoadingWnd"; }
    // Keeps it above A and B, which stay on their default layer, however late those are opened.
    ECanvasLayer CanvasLayer() const override { return ECanvasLayer::Popup; }
    int PopWndPriority() const override { return 3; }
    bool IsCutOff() const override { return CutsOff; }
};

/// Tells what happens to it, as `Teller` does for windows.
class TellingItem : public UIItem {
    void Tell(std::string_view what) { story += fmt::format("item.{} ", what); }
    void Initialize() override { Tell("initialize"); }
    void OnUpdate() override { Tell("update"); }
    void OnShow() override { Tell("show"); }
    void OnHide() override { Tell("hide"); }
    void OnClose() override { Tell("close"); }
};

// Tells one step a frame, and waits once more after the last: a count of 2 tells "step ", waits a
// frame, tells "step " and waits another frame before it ends.
Engine::Routine TellSteps(int count) {
    for (int step = 0; step < count; ++step) {
        story += "step ";
        co_await Engine::NextFrame();
    }
}

class Windows : public UiTest {
protected:
    Windows() {
        story.clear();
        Pop::CutsOff = false;
    }

    static std::string Told() { return std::exchange(story, ""); }

    // Names the windows in the manager's own order, the lowest first and any dead ones at the end.
    static std::string Stack() {
        std::string names;
        for (const Ref<IWindow>& window : WindowManager::AllWindows())
            names += fmt::format("{} ", window->ClassName());
        return names;
    }

    // Steps a frame before it measures, so that a control which was only just opened or shown is
    // tapped where that frame has put it.
    void TapOn(const Ref<Object>& control) {
        Step();
        Tap(control->Require<Engine::RectTransform>().ScreenRect().Center());
    }

    // Joins the toasts with nothing in between: "23" is a toast "2" followed by a toast "3", and
    // an empty string means that none is left.
    static std::string Toasts() {
        std::string lines;
        for (const auto& text : HintBoxWnd::Instance()->WndObject()->GetAllBelow<Engine::Text>())
            lines += text->GetText();
        return lines;
    }
};

TEST_F(Windows, HandTheActiveStateToTheTopmostVisibleOne) {
    GlobalFunc::OpenWnd<A>();
    GlobalFunc::OpenWnd<B>();
    EXPECT_EQ(Told(), "A.open A.active B.open A.deactive B.active ");

    B::Instance()->Hide();
    // Hiding a hidden window still calls OnHide(), but has no active state left to hand over.
    B::Instance()->Hide();
    // On hiding, the active state has moved on before OnHide() runs. On closing, OnClose() comes
    // first.
    EXPECT_EQ(Told(), "B.deactive A.active B.hide B.hide ");

    // B is hidden, not closed, so opening it shows the same window again and OnOpen() is not
    // called.
    GlobalFunc::OpenWnd<B>();
    EXPECT_EQ(Told(), "B.show A.deactive B.active ");

    // Opening a window that is already open only raises it: A becomes active with no second
    // "open".
    A::Instance()->Open();
    EXPECT_EQ(Told(), "B.deactive A.active ");

    A::Instance()->Close();
    EXPECT_EQ(Told(), "A.close A.deactive B.active ");
}

TEST_F(Windows, SortByLayerThenByOpeningWithTheDeadLast) {
    GlobalFunc::OpenWnd<Pop>();
    const auto held = GlobalFunc::OpenWnd<A>();
    GlobalFunc::OpenWnd<B>();
    // Pop was opened first but its layer puts it last. A and B share a layer, so there the order
    // of opening decides.
    EXPECT_EQ(Stack(), "A B Pop ");

    // Takes the object away without Close(). The window stays listed, but counts as dead and sorts
    // even behind the pop-up layer.
    held->WndObject()->Destroy();
    Step();
    EXPECT_EQ(Stack(), "B Pop A ");
    // The comparison has to be the exact reverse from the other side, for a dead window too, or
    // sorting by it would have no definite result.
    EXPECT_EQ(held->CompareTo(*B::Instance()), -B::Instance()->CompareTo(*held));
    EXPECT_EQ(WindowManager::ActiveWindow()->ClassName(), "Pop");

    // A new A takes its place above B as the latest opened, and the dead one is gone from the
    // list.
    GlobalFunc::OpenWnd<A>();
    EXPECT_EQ(Stack(), "B A Pop ");
}

TEST_F(Windows, AreOneInstanceOnlyWhileOpenAndMayRefuseToClose) {
    // While no A is open, each call of Instance() gives a different one.
    const auto unopened = A::Instance();
    EXPECT_NE(A::Instance(), unopened);

    GlobalFunc::OpenWnd<A>();
    // Opening a second A replaces the first: Instance() now gives this one, and the stack still
    // holds a single A.
    unopened->Open();
    EXPECT_EQ(A::Instance(), unopened);
    EXPECT_EQ(Stack(), "A ");

    unopened->Stubborn = true;
    unopened->Close();
    EXPECT_TRUE(A::Exist());
}

TEST_F(Windows, OutliveTheHandlerThatClosesThemButNotItsFrame) {
    // The Ref does not keep the window alive. It tests false once the window is gone, which the
    // end of this test relies on.
    const Ref<B> window = *GlobalFunc::OpenWnd<B>();
    // The timer is tied to the window, so it must lapse with it: "late " is never told, although
    // the test waits for two seconds.
    Timer::After(window, 1, [] { story += "late "; });
    // A control has one click handler at a time, so the next call puts this one out of use.
    window->OnClick("BackBtn", [] { story += "replaced "; });
    window->OnClick("BackBtn", [window] {
        window->Close();
        GlobalFunc::OpenWnd<B>();
        // The window is closed and a new B is open, yet the old one and its controls must bear use
        // until the handler returns.
        window->SetText("Percent", "still here");
        story += "done ";
    });
    Told();

    TapOn(window->Control("BackBtn"));
    Wait(2);
    EXPECT_EQ(Told(), "B.close B.deactive B.open B.active done ");
    EXPECT_FALSE(window);
    EXPECT_TRUE(B::Exist());
}

TEST_F(Windows, FadeOutBeforeTheyClose) {
    GlobalFunc::OpenWnd<A>()->FadeClose(true, {Owner::App(), [] { story += "faded "; }});
    // The fade takes about a second: A still exists after 0.9, and is closed by 0.9 + 0.2 = 1.1.
    // The callback comes after the closing, not before it.
    Wait(0.9f);
    Told();
    EXPECT_TRUE(A::Exist());

    Wait(0.2f);
    EXPECT_EQ(Told(), "A.close A.deactive faded ");
}

TEST_F(Windows, AMissingControlIsAFaultUnlessItIsOptionalOrTheWindowUnopened) {
    // On a window that was never opened this does nothing and counts as no fault.
    A::Instance()->SetText("Nothing", 1);
    const auto window = GlobalFunc::OpenWnd<A>();
    EXPECT_FALSE(window->FindControl("Nothing"));
    // Paths are matched without regard to case.
    EXPECT_EQ(window->Control("bar/FILL")->Name(), "Fill");

    // FindControl() above reports nothing for a missing control. Control() returns an empty Ref as
    // well, but counts one fault.
    ExpectedFaults = 1;
    EXPECT_FALSE(window->Control("Logo/Fill"));
}

TEST_F(Windows, PopUpListsKeepTwoByPriorityAndNothingBehindACutOff) {
    // Queues Pop twice with different callbacks. It comes out once, with the first of them.
    const auto queueAll = [](PopListType list) {
        WindowManager::AddPopWnd(Pop::Instance(), list, {Owner::App(), [] { story += "first "; }});
        WindowManager::AddPopWnd(Pop::Instance(), list, {Owner::App(), [] { story += "second "; }});
        WindowManager::AddPopWnd(A::Instance(), list);
    };
    queueAll(PopListType::settlementWnd);
    WindowManager::AddPopWnd(B::Instance(), PopListType::settlementWnd);
    // Each call opens the next window of the list, until there is none to give. B (2) and Pop (3)
    // come out in that order, and A, as the third, is left out.
    while (WindowManager::GetPopWnd(PopListType::settlementWnd)) {
    }
    EXPECT_EQ(Told(), "B.open B.active Pop.open B.deactive Pop.active first ");

    Pop::CutsOff = true;
    queueAll(PopListType::songlistWnd);
    EXPECT_EQ(WindowManager::GetPopWnd(PopListType::songlistWnd)->ClassName(), "Pop");
    // A is still queued, but Pop cuts off whatever stands behind it.
    EXPECT_FALSE(WindowManager::GetPopWnd(PopListType::songlistWnd));

    // Lifts the cut-off, so that A can come out after all.
    WindowManager::ReadyPopWndToNormal(PopListType::songlistWnd);
    EXPECT_EQ(WindowManager::GetPopWnd(PopListType::songlistWnd)->ClassName(), "A");
}

TEST_F(Windows, AClickLockEndsEvenIfItsButtonWasHiddenMeanwhile) {
    const auto window = GlobalFunc::OpenWnd<B>();
    const Ref<Object> button = window->Control("BackBtn");
    int clicks = 0;
    window->OnClick(button, [&] { ++clicks; });
    EventTriggerListener::Get(button)->SetDelayTime(1);

    TapOn(button);
    // Falls within the one-second lock that the first tap began, so it does not count.
    TapOn(button);
    EXPECT_EQ(clicks, 1);

    // The button is out of sight for the whole length of the lock. A countdown that ran only while
    // it is shown would still block the last tap.
    window->Hide();
    Wait(1);
    window->Show();
    TapOn(button);
    EXPECT_EQ(clicks, 2);
}

TEST_F(Windows, OfFiveToastsAtOnceTheSecondAndThirdShow) {
    GlobalFunc::OpenWnd<A>();
    // Set after A has opened, so that it is the toasts that turn the fog off.
    Engine::RenderSettings::Current().Fog = true;
    for (const char* message : {"1", "2", "3", "4", "5"})
        HintBoxWnd::Show(message);

    Wait(0.2f);
    EXPECT_EQ(Toasts(), "2");
    Wait(0.2f);
    EXPECT_EQ(Toasts(), "23");
    Wait(2);
    EXPECT_EQ(Toasts(), "");
    // The toasts take the active state from no window: A is never told that it lost it.
    EXPECT_EQ(Told(), "A.open A.active ");
    EXPECT_FALSE(Engine::RenderSettings::Current().Fog);
}

TEST_F(Windows, AFourthToastPushesOutTheFirst) {
    for (const char* message : {"1", "2", "3", "4"}) {
        HintBoxWnd::Show(message);
        // With a toast every 20 frames, the first is 80 frames old when all four are seen
        // together, and it is gone 22 frames later.
        Step(20);
    }
    EXPECT_EQ(Toasts(), "1234");
    Step(22);
    EXPECT_EQ(Toasts(), "234");
}

TEST_F(Windows, FitTheHeightOfATabletAndStayOnTheOneRoot) {
    const Ref<Object> canvas = UIRoot::Instance().RootLayer(ECanvasLayer::Main);
    // A second root has to remove itself and leave the first in place.
    const Ref<Object> duplicate = Engine::Instantiate("UI/UIRoot");
    // The canvas keeps its height of 1920 and takes its width from the window's shape: 1920 * 600
    // / 800 = 1440.
    Engine::Screen::SetWindowSize(600, 800);
    Step(2);

    EXPECT_FALSE(duplicate);
    EXPECT_VEC2(canvas->Require<Engine::RectTransform>().Size(), 1440, 1920);
}

TEST_F(Windows, OpenedPlainlyLeaveTheFogAlone) {
    Engine::RenderSettings::Current().Fog = true;
    // The callback runs once the window is active, not merely open.
    UIGlobalFunc::OpenWnd<A>({Owner::App(), [] { story += "then "; }});

    EXPECT_EQ(Told(), "A.open A.active then ");
    EXPECT_TRUE(Engine::RenderSettings::Current().Fog);
}

TEST_F(Windows, AnItemOutlivesItsTemplateAndTheNextLoadsItAgain) {
    const Ref<ActorItemCard> first = UIItem::Create<ActorItemCard>(nullptr);
    const Ref<Object> original = first->PrefabInstance();

    // Destroys the shared template only. The card has a copy of its own, and the next Create() has
    // to load the template afresh.
    UIItem::DestroyAllPrefabInstance();
    Step();

    EXPECT_FALSE(original);
    EXPECT_TRUE(first->Control("IconImg"));
    EXPECT_TRUE(UIItem::Create<ActorItemCard>(nullptr)->Control("IconImg"));
}

TEST_F(Windows, AnItemAroundNoObjectOnlyWarnsWhenShownAndLastsUntilItIsClosed) {
    const Ref<TellingItem> item = UIItem::Wrap<TellingItem>(nullptr);
    ASSERT_TRUE(item);

    item->Show();
    EXPECT_THAT(Engine::Log::Recent().back().Text, testing::HasSubstr("with no 'SelfObject'"));
    // With no object to act on, none of these calls reaches OnShow() or OnHide(). All that is told
    // is a single update.
    item->Hide();
    item->Fade();
    item->SetActive(true);
    item->SetName("Renamed");
    item->SetSize({300, 100});
    item->SetData(1);
    EXPECT_FALSE(item->NeedShow());
    Step();
    EXPECT_EQ(Told(), "item.initialize item.update ") << "initialised when made, and only then";

    item->Close();
    EXPECT_EQ(Told(), "item.close ");
    EXPECT_TRUE(item) << "to the end of the frame";
    Step();
    EXPECT_FALSE(item);
}

TEST_F(Windows, GreyingTakesTheRedOutOfImagesAndTextsAndUngreyingDrawsTheImagesPlainlyAgain) {
    Show(R"(
      - name: Card
        RectTransform: {}
        Image: {Color: 804020/0.5, Grey: true}
        children:
          - {name: Label, RectTransform: {}, Text: {Color: 804020/0.5}}
          - {name: Photo, RectTransform: {}, RawImage: {Color: 804020/0.5}})");
    const auto colours = [&] {
        std::vector<Color> found;
        for (const char* name : {"Card", "Label", "Photo"})
            found.push_back(The<Engine::Graphic>(name).GetColor());
        return found;
    };
    // Greying passes over a RawImage, so the photo keeps this colour throughout.
    const Color photo = Color::FromRgb(0x804020, 0.5f);

    // Only the red goes, from 804020 to 004020, while the alpha of 0.5 gives way to the default of
    // FromRgb().
    UIItem::SetGray(Root->FindBelow("Card"), true);
    EXPECT_EQ(colours(), (std::vector{Color::FromRgb(0x004020), Color::FromRgb(0x004020), photo}));
    EXPECT_TRUE(The<Engine::Graphic>("Card").Grey);

    // The red comes back as ff and not as the 80 that it was: the earlier colour is not
    // remembered.
    UIItem::SetGray(Root->FindBelow("Card"), false);
    EXPECT_EQ(colours(), (std::vector{Color::FromRgb(0xff4020), Color::FromRgb(0xff4020), photo}));
    EXPECT_FALSE(The<Engine::Graphic>("Card").Grey);
}

TEST_F(Windows, APoolClosesAllItsItemsAndStillHoldsThem) {
    UIItemData pool{.type = typeid(ActorItemCard)};
    for (int card = 0; card < 2; ++card)
        pool.itemList.push_back(UIItem::Create<ActorItemCard>(nullptr));
    pool.itemList.push_back(UIItem::Wrap<TellingItem>(nullptr));

    pool.DestroyAllItems();
    EXPECT_EQ(Told(), "item.initialize item.close ");
    Step();

    // The entries stay in the list, but the Refs in them test false once the frame has ended.
    EXPECT_EQ(pool.itemList.size(), 3);
    EXPECT_TRUE(std::ranges::none_of(pool.itemList, [](const Ref<UIItem>& item) { return bool(item); }));
}

TEST_F(Windows, TheCardsThatNoListShowsYetAreBuiltFromTheirTemplates) {
    EXPECT_TRUE(UIItem::Create<ActorItemCard>(nullptr)->Control("DiamondTxt"));
    EXPECT_TRUE(UIItem::Create<DIYSongCard>(nullptr)->Control("PlayBtn"));
    EXPECT_TRUE(UIItem::Create<FavoritesCard>(nullptr)->Control("songName"));
}

TEST_F(Windows, ADeferredCallCountsWholeFramesAndReplacesAnEarlierOne) {
    ControlHelper& helper = ControlHelper::Attach(*Object::Create("Host"));
    const auto tell = [](const char* what) { return Callback<>{Owner::App(), [what] { story += what; }}; };
    Step();
    helper.DoOnNextFrame(tell("replaced "));
    // Replaces the call above before it has run. The 1 adds a whole frame, so the first step tells
    // nothing and the second makes the call, then its completion.
    helper.DoOnNextFrame(tell("called "), 1).OnComplete(tell("complete "));

    Step();
    EXPECT_EQ(Told(), "");
    Step();
    EXPECT_EQ(Told(), "called complete ");
    // A count of 0 does not mean at once: the call is never made.
    helper.DoOnNextFrame(tell("never "), 0);
    Step(5);
    EXPECT_EQ(Told(), "");
}

TEST_F(Windows, AHelperRunsARoutineOrTheOneThatACallGivesIt) {
    ControlHelper& helper = ControlHelper::Attach(*Object::Create("Host"));

    // The function is called immediately and the routine it returns runs up to its first wait,
    // hence "called step " before any frame has passed.
    helper.DoCoroutine([] {
        story += "called ";
        return TellSteps(2);
    });
    EXPECT_EQ(Told(), "called step ");
    Step(3);
    EXPECT_EQ(Told(), "step ");

    helper.DoCoroutine(TellSteps(2));
    Step(3);
    EXPECT_EQ(Told(), "step step ");
}

}  // namespace
