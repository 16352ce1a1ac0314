/*
 * Turns each colour message into short flashes of the scene's sky lines, boxes and road lines. On
 * creation the objects are gathered by name from the configured parents, and only then does
 * listening start, so a message finds the lists filled. The message's side steers the sky lines
 * alone, while its colour steers the boxes and road lines. Boxes ignore most messages during a
 * flash, and road lines take turns by group.
 */
#include "BallRunner/Themes/SceneModifyControl.h"

#include "Engine/Animation/Tween.h"
#include "Engine/Core/Dispatcher.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"
#include "Engine/Render/Drawable.h"
#include "Framework/Core/EMessageType.h"

REGISTER_COMPONENT(SceneModifyControl);

namespace {

using Objects = SceneModifyControl::Objects;

constexpr std::array kColors{Color::FromRgb(0x00afd7), Color::FromRgb(0xfde400), Color::FromRgb(0xfe2483),
                             Color::FromRgb(0x00ff1f)};
constexpr int kAccent = 1;  // the colour that lights everything at once
constexpr int kLeft = 0;
constexpr int kNeitherSide = 1;
constexpr int kLineGroups = 4;
constexpr float kShowSeconds = 0.2f;
constexpr float kFadeSeconds = 0.3f;

bool IsNamed(const Object& object, std::string_view part) {
    return object.Name().find(part) != std::string::npos;
}

// Looks at direct children only, and the match is case-sensitive. A child that fits several parts
// is still added once.
Objects ChildrenNamed(const Objects& parents, std::initializer_list<std::string_view> parts) {
    Objects found;
    for (const Ref<Object>& parent : parents) {
        for (const Ref<Object>& child : parent->Children()) {
            if (std::ranges::any_of(parts, [&](std::string_view part) { return IsNamed(*child, part); }))
                found.push_back(child);
        }
    }
    return found;
}

// Goes to the colour in 0.2 seconds, holds it, then fades to black in 0.3. The object's own
// material is used, so others are not lit with it. The lambdas hold the material by value because
// the tweens run after this returns.
void Flash(Object& object, Color color, float holdSeconds = 0) {
    const Ref<Engine::Drawable> renderer = object.Get<Engine::Drawable>();
    if (!renderer)
        return;
    const Engine::MaterialPtr material = renderer->OwnMaterial();
    const auto get = [material] { return material->GetColor("_Color"); };
    const auto set = [material](Color value) { material->SetColor("_Color", value); };
    Engine::Sequence(object)
        .Append(Engine::Tween::To(object, get, set, color, kShowSeconds))
        .AppendInterval(holdSeconds)
        .Append(Engine::Tween::To(object, get, set, Engine::kBlack, kFadeSeconds));
}

}  // namespace

void SceneModifyControl::Describe(Engine::Fields<SceneModifyControl>& fields) {
    fields.Add("linePath", &SceneModifyControl::linePath)
        .Add("boxPath", &SceneModifyControl::boxPath)
        .Add("roadPath", &SceneModifyControl::roadPath);
}

void SceneModifyControl::OnCreate() {
    m_lines = ChildrenNamed(linePath, {"Line"});
    m_boxes = ChildrenNamed(boxPath, {"box"});
    m_skyLines = ChildrenNamed(roadPath, {"right", "left"});
    AddListener();
}

void SceneModifyControl::AddListener() {
    Engine::Dispatcher::AddListener(EMessageType::ChangeColor, this,
                                    [this](const Engine::Message& message) { ChangeColor(message); });
}

void SceneModifyControl::RemoveListener() {
    Engine::Dispatcher::RemoveListener(EMessageType::ChangeColor, this);
}

// For example, "2/0" flashes the left sky lines, then the boxes and one line group in colour 2. A
// text without a slash, or with a part that is no number, throws before anything flashes.
void SceneModifyControl::ChangeColor(const Engine::Message& message) {
    const std::vector<std::string> parts = Engine::Split(message.As<std::string>(), '/');
    const int colorIndex = Engine::Parse<int>(parts.at(0)).value();
    const int side = Engine::Parse<int>(parts.at(1)).value();
    if (side != kNeitherSide)
        FlashSkyLines(side);
    FlashBoxes(colorIndex);
    StartRoutine(FlashLines(colorIndex));
}

void SceneModifyControl::FlashSkyLines(int side) {
    // Drawn once for each message, so all lines of that side match: a 1 gives colour 2, anything
    // else colour 0.
    const Color color = kColors[Engine::Random::Range(0, 2) == 1 ? 2 : 0];
    for (const Ref<Object>& line : m_skyLines) {
        if (IsNamed(*line, side == kLeft ? "left" : "right"))
            Flash(*line, color, kShowSeconds);
    }
}

void SceneModifyControl::FlashBoxes(int colorIndex) {
    // While a box flash is running, only the accent colour may cut in.
    if (colorIndex != kAccent && !m_boxPlayEnd)
        return;
    m_boxPlayEnd = false;
    for (const Ref<Object>& box : m_boxes) {
        // A box with children is lit through them and not itself; one without is lit directly.
        for (const Ref<Object>& piece : box->ChildCount() > 0 ? box->Children() : Objects{box})
            Flash(*piece, kColors.at(colorIndex));
    }
    // 0.2 + 0.3 seconds is the length of a flash without a hold.
    Engine::Delay(this, kShowSeconds + kFadeSeconds, [this] { m_boxPlayEnd = true; });
}

Engine::Routine SceneModifyControl::FlashLines(int colorIndex) {
    std::string name = "Line";
    if (colorIndex != kAccent) {
        int group = 0;
        // Draws again, a frame later, until the group differs from the last one, so the same group
        // never lights twice running. The initial -1 equals no group, so the first draw always
        // passes. The accent skips this and keeps the bare "Line", which every gathered line
        // contains.
        while ((group = Engine::Random::Range(1, kLineGroups + 1)) == m_lastLineGroup)
            co_await Engine::NextFrame();
        m_lastLineGroup = group;
        name += std::to_string(group);
    }
    for (const Ref<Object>& line : m_lines) {
        if (IsNamed(*line, name))
            Flash(*line, kColors.at(colorIndex));
    }
}
