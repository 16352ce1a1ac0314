#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

/// Tweens of UI properties. Each belongs to the component it changes.
namespace Engine::UiTweens {

Tween Fade(Ref<CanvasGroup> group, float alpha, float seconds);
Tween Fade(Ref<Graphic> graphic, float alpha, float seconds);
Tween Tint(Ref<Graphic> graphic, Color color, float seconds);
Tween Fill(Ref<Image> image, float amount, float seconds);

// Anchored position and size delta.
Tween Move(Ref<RectTransform> rect, Vec2 position, float seconds);
Tween MoveX(Ref<RectTransform> rect, float x, float seconds);
Tween MoveY(Ref<RectTransform> rect, float y, float seconds);
Tween Resize(Ref<RectTransform> rect, Vec2 sizeDelta, float seconds);

/// Types the text out from nothing at an even pace, keeping its tags whole.
Tween Type(Ref<Text> label, std::string text, float seconds);

}  // namespace Engine::UiTweens
