/*
 * Wraps properties of UI components as tweens. Most functions pass a getter and a setter to
 * `OfProperty`, which reads and writes through the target's reference; `Type` drives a character
 * count instead.
 */
#include "Engine/Ui/UiTweens.h"

#include "Engine/Text/RichText.h"

namespace Engine::UiTweens {
namespace {

// `std::invoke` accepts a member function, a field pointer or a lambda alike. Both closures copy
// what they capture, since they run after this call has returned.
template <class T, class Value, class Get, class Set>
Tween OfProperty(Ref<T> target, Get get, Set set, Value to, float seconds) {
    return Tween::To(
        target, [=] { return std::invoke(get, *target); }, [=](Value value) { std::invoke(set, *target, value); }, to,
        seconds);
}

template <class T>
Tween OfField(Ref<T> target, float T::*field, float to, float seconds) {
    // Writes straight to the field, so no setter runs. For reading, the field pointer itself
    // serves as the getter.
    const auto set = [field](T& holder, float value) { holder.*field = value; };
    return OfProperty(target, field, set, to, seconds);
}

}  // namespace

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds) {
    return OfField(group, &CanvasGroup::Alpha, alpha, seconds);
}

Tween Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return OfProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Tint(Ref<Graphic> graphic, Color color, float seconds) {
    return OfProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, color, seconds);
}

Tween Fill(Ref<Image> image, float amount, float seconds) {
    return OfField(image, &Image::FillAmount, amount, seconds);
}

Tween Move(Ref<RectTransform> rect, Vec2 position, float seconds) {
    return OfProperty(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, seconds);
}

Tween MoveX(Ref<RectTransform> rect, float x, float seconds) {
    const auto get = [](const RectTransform& moved) { return moved.AnchoredPosition().x; };
    return OfProperty(rect, get, &RectTransform::SetAnchoredX, x, seconds);
}

Tween MoveY(Ref<RectTransform> rect, float y, float seconds) {
    const auto get = [](const RectTransform& moved) { return moved.AnchoredPosition().y; };
    return OfProperty(rect, get, &RectTransform::SetAnchoredY, y, seconds);
}

Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds) {
    return OfProperty(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, seconds);
}

Tween Type(Ref<Text> label, std::string text, float seconds) {
    // Counts parsed characters, not bytes, so the pace does not depend on the encoding.
    const auto length = static_cast<float>(RichText::Parse(text).Characters.size());
    const auto show = [=](float count) {
        // The last step sets the full text instead of a prefix. An empty text has length 0 and
        // takes that path at once. A count below 0 is raised to 0.
        label->SetText(count >= length ? text : RichText::Prefix(text, std::max(ToInt(count), 0)));
    };
    // Linear keeps the pace even: 10 characters over 2 seconds show 5 after 1 second.
    return Tween::Value(label, 0.0f, length, seconds, show).SetEase(Ease::Linear);
}

}  // namespace Engine::UiTweens
