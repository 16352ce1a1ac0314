/*
 * Keeps three small behaviours for scenery: a scrolling texture, a building that enters itself in
 * the road manager's list, and an end marker that moves its building on contact. They share no
 * state. The marker acts on its parent, which it stores when it is created.
 */
#include "BallRunner/Obstacles/Decorations.h"

#include "BallRunner/Road/RoadManager.h"
#include "Data/ObjectTagType.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Drawable.h"

REGISTER_COMPONENT(TextureMove);
REGISTER_COMPONENT(Building);
REGISTER_COMPONENT(BuildingEndPoint);

void TextureMove::Describe(Engine::Fields<TextureMove>& fields) {
    fields.Add("TexName", &TextureMove::TexName).Add("MoveSpeed", &TextureMove::MoveSpeed);
}

void TextureMove::OnUpdate() {
    // Wrapping keeps the offset from growing without end: 0.9 plus a step of 0.25 gives 0.15,
    // which looks the same on a repeating texture.
    m_offset = Engine::Repeat(m_offset + MoveSpeed * Engine::Time::Delta(), 1);
    Self().Require<Engine::Drawable>().SharedMaterial()->SetTextureOffset(TexName, {m_offset, 0});
}

void Building::OnFirstFrame() {
    RoadManager::Instance().BuildingList.emplace_back(Self());
}

void BuildingEndPoint::Describe(Engine::Fields<BuildingEndPoint>& fields) {
    fields.Add("PositionAdd", &BuildingEndPoint::PositionAdd);
}

void BuildingEndPoint::OnContactBegin(Engine::Collider& other) {
    constexpr float kSinking = 60;
    if (other.Self().Tag() == ObjectTagType::Player)
        m_building->SetPosition(m_building->Position() + PositionAdd);
    else if (other.Self().Tag() == ObjectTagType::Turntable)
        m_building->SetPosition(m_building->Position() - Engine::kUp * kSinking);
}
