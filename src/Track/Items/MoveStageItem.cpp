/*
 * Listens for the platform's direction switches and fades the arrow on edge tiles: in where the
 * tile's side matches the new direction, out on the other side.
 */
#include "Track/Items/MoveStageItem.h"

#include "Engine/Render/MeshRenderer.h"
#include "Track/SpawnItem.h"

REGISTER_COMPONENT(MoveStageItem);

namespace {

constexpr int kArrowSlot = 1;
constexpr float kFadeSeconds = 1;

}  // namespace

void MoveStageItem::OnCreate() {
    // The track's `SpawnItem` must exist before a tile is created.
    SpawnItem::Instance->SwitchMoveStageMaterialAction.Add(this, [this](bool rightDir) { SwitchMaterial(rightDir); });
}

void MoveStageItem::Init(int index, float startTime, bool edge, bool right, int width) {
    Index = index;
    StartTime = startTime;
    isEdge = edge;
    isRight = right;
    Width = width;
}

void MoveStageItem::SwitchMaterial(bool rightDir) {
    if (!isEdge || !IsLive())
        return;
    m_fade.Kill();
    // The fade sets out from the current alpha, so a switch halfway through the last fade causes
    // no jump.
    m_fade = Engine::Tween::Value(this, m_arrowAlpha, rightDir == isRight ? 1.0f : 0.0f, kFadeSeconds,
                                  [this](float alpha) { ShowArrow(alpha); });
}

void MoveStageItem::ShowArrow(float alpha) {
    m_arrowAlpha = alpha;
    Engine::Material& arrow = *Self().Require<Engine::MeshRenderer>().OwnMaterial(kArrowSlot);
    arrow.SetColor("_Color", arrow.GetColor("_Color").WithAlpha(alpha));
}
