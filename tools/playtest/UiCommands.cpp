// The commands that find, read and tap controls by their PATH.

#include "playtest/Session.h"
#include "playtest/UiPath.h"

#include "Engine/Host/Screen.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Mask.h"
#include "Engine/Ui/PointerEvent.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Ui.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr float kUsualPatience = 30;  // seconds

// Turns a missing control into the command's failure, so callers can use the reference without a
// check. The search and the use must fall in the same frame, since a step may destroy the object.
Object& Require(const std::string& path) {
    const Ref<Object> object = FindVisible(path);
    if (!object)
        throw Failure("{} is not visible", path);
    return *object;
}

// Climbs from mask to mask, starting at the parent each time, so a mask on the control itself does
// not count and the climb ends at the root. A mask that is not live cannot clip, yet those above
// it are still asked.
bool IsClippedAt(const Object& control, Vec2 pixels) {
    const Ref<Mask> mask = control.Parent() ? control.Parent()->GetAbove<Mask>() : nullptr;
    return mask && ((mask->IsLive() && !mask->LetsPointerIn(pixels)) || IsClippedAt(mask->Self(), pixels));
}

// The path is a single word here, because a number of seconds may follow it; a path with blanks
// cannot be waited for. A control that is already visible answers 0 seconds without a frame being
// stepped.
Json::Object Until(Session& session, Arguments& arguments) {
    const std::string path = arguments.Word();
    const float patience = arguments.IsEmpty() ? kUsualPatience : arguments.Number();
    float seconds = 0;
    for (int frames = 1; !FindVisible(path); ++frames) {
        if (seconds >= patience)
            throw Failure("{} is not visible after {} s", path, patience);
        session.Step();
        // Multiplied from the frame count instead of summed, so that rounding errors do not pile
        // up over a long wait. At 60 frames a second, frame 30 gives 0.5 s.
        seconds = static_cast<float>(frames) * session.FrameSeconds();
    }
    return {{"seconds", seconds}};
}

// Checks that a player's finger could reach the control before touching it, going from the
// cheapest reason for failing to the most specific, so that the error says what is in the way. The
// tap itself goes through the game's input.
Json::Object Tap(Session& session, Arguments& arguments) {
    const std::string path = arguments.Rest();
    const Object& control = Require(path);
    const Vec2 centre = control.Require<RectTransform>().ScreenRect().Center();
    if (!Rect{Vec2(0), Screen::Size()}.Contains(centre))
        throw Failure("{} is off the screen", path);
    const Ref<Object> hit = Ui::HitTest(centre);
    if (!hit)
        throw Failure("nothing takes a tap at {}", path);
    // Either may contain the other: a tap on a button may land on its label, and a path that names
    // the label may be answered by the button around it.
    if (!hit->IsInside(control) && !control.IsInside(*hit))
        throw Failure("{} is covered by {}", path, hit->Path());
    // A control scrolled out of a list may have the list's own panel as the hit. That panel
    // contains the control and so passes the check above, which leaves only the masks to tell.
    if (IsClippedAt(control, centre))
        throw Failure("{} is scrolled out of view", path);

    Input::MovePointer(centre);
    // Press and release need a frame each. Were both set before a single step, the game would only
    // see the pointer up.
    for (const bool down : {true, false}) {
        Input::SetPointerDown(down);
        session.Step();
    }
    return {};
}

// An input field's content wins over a Text on the same object. With neither, the answer is null,
// which differs from an empty text.
Json OwnText(const Object& object) {
    if (const Ref<InputField> field = object.Get<InputField>())
        return field->GetText();
    const Ref<Text> label = object.Get<Text>();
    return label ? Json(label->GetText()) : Json();
}

/// A control without a text of its own answers with its label's.
Json::Object ReadText(Session&, Arguments& arguments) {
    const std::string path = arguments.Rest();
    const Object& control = Require(path);
    const Ref<Text> label = control.GetBelow<Text>();
    if (!label)
        throw Failure("{} has no text", path);
    // An input field answers with what it holds, not with the first Text found below it, which may
    // be another object's.
    return {{"text", OwnText(control.Get<InputField>() ? control : label->Self())}};
}

Json RectOf(const Object& object) {
    const Ref<RectTransform> frame = object.Get<RectTransform>();
    if (!frame)
        return {};
    const Rect rect = frame->ScreenRect();
    Json::Array numbers;
    // Screen rectangles count y upwards, while the answer counts from the top. On a screen 960
    // high, a top edge at y 900 is given as 60.
    for (const double pixels : {rect.Min.x, Screen::Size().y - rect.Max.y, rect.Width(), rect.Height()})
        numbers.emplace_back(std::round(pixels * 10) / 10);
    // The order is left, top, width and height, each rounded to a tenth of a pixel.
    return numbers;
}

// Goes down through hidden children as well, which is why each node says whether it is visible.
Json Dump(const Object& object) {
    Json::Array components;
    for (const auto& component : object.Components())
        components.emplace_back(component->Type().Name);
    Json::Array children;
    for (const Ref<Object>& child : object.Children())
        children.push_back(Dump(*child));
    return Json::Object{{"name", object.Name()},
                        {"visible", IsVisible(object)},
                        {"alpha", CanvasGroup::EffectOn(object).Alpha},
                        {"rect", RectOf(object)},
                        {"text", OwnText(object)},
                        {"components", std::move(components)},
                        {"children", std::move(children)}};
}

Json::Object Tree(Session&, Arguments& arguments) {
    return {{"tree", Dump(Require(arguments.IsEmpty() ? "UIRoot" : arguments.Rest()))}};
}

Json::Object ListControls(Session&, Arguments&) {
    Json::Array controls;
    Ref<Object> previous;
    for (const Ref<Component>& component : Scene::FindAll<Component>()) {
        Object& control = component->Self();
        const Ref<RectTransform> rect = control.Get<RectTransform>();
        // An object can have several press handlers but should be listed once. The exchange
        // remembers the last object that got this far, so it drops repeats that follow each other.
        if (!dynamic_cast<PressHandler*>(component.Get()) || !rect || std::exchange(previous, control) == control)
            continue;
        const Vec2 centre = rect->ScreenRect().Center();
        const Ref<Object> hit = Rect{Vec2(0), Screen::Size()}.Contains(centre) ? Ui::HitTest(centre) : nullptr;
        // Stricter than a tap: the hit must be the control or something within it, so covered
        // controls are left out.
        if (hit && hit->IsInside(control)) {
            const Vec2 at = centre / Screen::Size();
            // Places are shares of the screen with y from the top. A centre at (270, 720) on a
            // 540x960 screen gives x 0.5 and y 0.25.
            controls.push_back(Json::Object{{"name", control.Name()}, {"x", at.x}, {"y", 1 - at.y}});
        }
    }
    return {{"controls", std::move(controls)}};
}

const Command kCommands[] = {
    {"controls", ListControls}, {"until", Until}, {"tap", Tap}, {"text", ReadText}, {"tree", Tree}};

}  // namespace
}  // namespace Playtest
