/*
 * Builds small screens from the UI kit's templates, works them with taps, drags, the wheel and
 * keys, and checks what the controls report and where they end up. UiControls is the shared
 * fixture: ShowButtons puts up a described screen and makes its buttons write their names into
 * Clicks, which the tests compare with the clicks they expect. The screen is 540 pixels wide, and
 * one pixel is two layout units, so distances in units are halved before they are compared with
 * screen positions.
 */
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/RecyclingList.h"
#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Engine/Ui/Ui.h"
#include "Engine/Ui/UiTest.h"

#include <gmock/gmock.h>

using namespace Engine;
using testing::ElementsAre;

namespace {

class UiControls : public UiTest {
protected:
    void ShowButtons(std::string_view children) {
        Show(children);
        // Listeners go to the buttons that exist now. One created later would not be recorded.
        for (const Ref<Button>& button : Root->GetAllBelow<Button>())
            button->OnClick.Add(button, [this, button] { Clicks.push_back(button->Self().Name()); });
    }

    std::vector<std::string> Clicks;
};

TEST_F(UiControls, AClickGoesToTheNearestButtonAloneAndADisabledOneSwallowsIt) {
    ShowButtons(R"(
      - use: UI/Kit/Card
        name: Card
        Button: {}
        children: [{use: UI/Kit/PriceButton, name: Buy, with: {text: 500}, RectTransform: {Anchor: right}}])");

    // Four gestures leave two clicks. The label's tap goes to Buy and not to the card behind it,
    // the drag lets go outside Buy, and the disabled Buy takes its tap without handing it on to
    // Card.
    Tap("Text");
    EXPECT_EQ(Ui::Selected()->Name(), "Buy");
    Tap("Card");
    Drag(CentreOf("Buy"), {-200, 0});
    The<Button>("Buy").Interactable = false;
    Tap("Buy");

    EXPECT_THAT(Clicks, ElementsAre("Buy", "Card"));
    EXPECT_FALSE(Ui::Selected());
}

TEST_F(UiControls, AButtonCentresItsRowAndShrinksALongLabel) {
    Show("\n  - {use: UI/Kit/AdButton, name: Ad, with: {text: Go}}");
    // The free space left of the icon and right of the text. Equal values mean that the row is
    // centred.
    const auto slack = [&] {
        const Rect button = The("Ad").ScreenRect();
        return Vec2(The("Icon").ScreenRect().Min.x - button.Min.x, button.Max.x - The("Text").ScreenRect().Max.x);
    };
    EXPECT_NEAR(slack().x, slack().y, 0.1);

    The<Text>("Text").SetText("Belohnung verdoppeln");
    Step();
    EXPECT_VEC2(slack(), 14.3, 14.3);
    EXPECT_LE(The<Text>("Text").Layout().Extent.x, The("Text").Width());

    // With the icon gone the label has to move to the button's middle, which is half of 540.
    The("Icon").Self().SetActive(false);
    Step();
    EXPECT_NEAR(CentreOf("Text").x, 270, 0.1);
}

TEST_F(UiControls, GroupsAndCanvasesDecideWhoTakesATap) {
    ShowButtons(R"(
      - {use: UI/Kit/Button, name: Under, Canvas: {SortingOrder: -1}}
      - {use: UI/Kit/Window, name: Veil, children: [{use: UI/Kit/Button, name: Over}]})");
    CanvasGroup& veil = The<CanvasGroup>("Veil");

    // Four taps at the same place, three clicks. An invisible veil still lets Over take the tap,
    // and one that is not interactable swallows it. Without raycast blocking the tap falls through
    // to Under. In the last case Under wins although the veil blocks again, because a higher
    // sorting layer counts before the sorting order of -1.
    veil.Alpha = 0;
    Tap("Under");
    veil.Interactable = false;
    Tap("Under");
    veil.BlocksRaycasts = false;
    Tap("Under");
    veil.BlocksRaycasts = true;
    The<Canvas>("Under").SortingLayer = 1;
    Tap("Under");

    EXPECT_THAT(Clicks, ElementsAre("Over", "Under", "Under"));
}

TEST_F(UiControls, AScrollDragCancelsTheClickCoastsAndStopsAtTheEnd) {
    ShowButtons(R"(
      - use: UI/Kit/ScrollList
        name: List
        RectTransform: {Margins: [0, 460, 0, 460]}
        inside:
          Content:
            VerticalLayout: {Align: Top}
            ContentSizeFitter: {Height: true}
            children: [{repeat: 10, name: Row$i, RectTransform: {Size: 200}, Image: {}, Button: {}}])");
    // The margins leave a view 1000 units high, which shows Row0 to Row4, so Row5 starts just
    // below it.
    Tap("Row5");
    EXPECT_FALSE(Ui::IsPointerOverUi()) << "masked away";

    Drag(CentreOf("Row3"), {0, 200});
    EXPECT_NEAR(The("Content").AnchoredPosition().y, 420, 25);
    // The content is 10 * 200 = 2000 units high and the view 1000, so coasting has to stop at
    // 1000.
    Wait(3);
    EXPECT_NEAR(The("Content").AnchoredPosition().y, 1000, 0.1);
    EXPECT_NEAR(The<ScrollRect>("List").NormalizedPosition().y, 0, 0.001);

    Drag(CentreOf("Row9"), {0, 3});
    EXPECT_THAT(Clicks, ElementsAre("Row9")) << "a trembling finger still clicks";

    // Far more than the way back, so the list has to stop at its start.
    Input::TurnWheel(50);
    Step();
    EXPECT_NEAR(The("Content").AnchoredPosition().y, 0, 0.1);
}

TEST_F(UiControls, TogglesAndSlidersReportOnlyRealChanges) {
    Show(R"(
      - {use: UI/Kit/Toggle, name: A, Toggle: {Group: .., IsOn: true}, RectTransform: {Anchor: top-left}}
      - {use: UI/Kit/Toggle, name: B, Toggle: {Group: ..}, RectTransform: {Anchor: top-right}}
      - {use: UI/Kit/Slider, name: Bar, Slider: {Min: 1, Max: 11, Value: 1, WholeNumbers: true}})");
    std::vector<float> heard;
    The<Toggle>("A").OnValueChanged.Add(Root, [&](bool on) { heard.push_back(on); });
    The<Slider>("Bar").OnValueChanged.Add(Root, [&](float value) { heard.push_back(value); });

    Tap("A");
    Tap("B");
    Drag(CentreOf("Bar") + Vec2(5, 0), {250, 0}, 1);
    The<Slider>("Bar").SetValue(99);

    // Tapping A, which is on already, reports nothing, and tapping B switches A off, heard as 0.
    // The slider is pressed just right of its middle, 6 on a scale of 1 to 11, and then dragged to
    // 11. Setting 99 is cut to 11, which is no change and stays silent.
    EXPECT_THAT(heard, ElementsAre(0, 6, 11));
    EXPECT_TRUE(Root->Require("A/Off").IsActive() && Root->Require("B/On").IsActive());
    EXPECT_NEAR(CentreOf("Handle").x, The("Bar").ScreenRect().Max.x, 0.1);
}

TEST_F(UiControls, TypingStaysOutOfKeyPollingUntilTheFieldIsGone) {
    Show("\n  - {use: UI/Kit/InputField, name: Search, InputField: {CharacterLimit: 3}}");
    // Presses a key together with its text, and tells whether polling saw the key. It is released
    // again, so that the next call is a new press.
    const auto hit = [&](Key key, std::string text = {}) {
        Input::SetKeyDown(key, true);
        Input::Type(text);
        Step();
        const bool polled = Input::KeyPressed(key);
        Input::SetKeyDown(key, false);
        Step();
        return polled;
    };

    Tap("Search");
    // The limit counts characters and not bytes: three are kept although they take six bytes in
    // UTF-8, and the x is dropped. Backspace then removes one whole character.
    EXPECT_FALSE(hit(Key::E, "eé歌x"));
    hit(Key::Backspace);
    EXPECT_EQ(The<InputField>("Search").GetText(), "eé");

    Root->Destroy();
    Step();
    EXPECT_TRUE(hit(Key::E));
}

/// Rows 100 high, every tenth 300, named after their items.
class NumberList : public RecyclingList {
    Ref<Object> CreateCell(Object& content) override { return Instantiate("UI/Kit/Card", content); }

    void BindCell(Object& cell, int index) override {
        // Cells are reused for other items, so name and height are set anew at each binding.
        cell.SetName(std::to_string(index));
        cell.Require<RectTransform>().SetSize({500, index % 10 == 9 ? 300 : 100});
    }
};

TEST_F(UiControls, ARecyclingListKeepsFewCellsAndPlacesThemByTheirHeights) {
    Show("\n  - {use: UI/Kit/ScrollList, name: List}");
    NumberList& list = The("List").Self().Add<NumberList>();

    list.ResetItems(1000);
    list.ScrollTo(508);
    Step(2);

    EXPECT_FALSE(list.CellOf(0));
    EXPECT_LT(The("Content").Self().ChildCount(), 20);
    // Item 508 has been brought to the top edge of the list.
    EXPECT_NEAR(The("508").ScreenRect().Max.y, 954, 0.5);
    // Between the two centres lie half of 508, a gap of 24, the 300 of item 509, another gap and
    // half of 510: 448 units, or 224 pixels.
    EXPECT_NEAR(CentreOf("508").y - CentreOf("510").y, (100 + 24 + 300 + 24) / 2, 0.5);

    // Far fewer items than the scroll position needs, so the list has to return to its top and
    // drop the cells from item 3 on.
    list.ResetItems(3);
    EXPECT_NEAR(list.CellOf(0)->Require<RectTransform>().ScreenRect().Max.y, 954, 0.5);
    EXPECT_FALSE(list.CellOf(3));
}

}  // namespace
