/*
 * Moves the object to the world point under the pointer plus an offset, which is set when the drag
 * begins and kept until the next one.
 */
#include "Framework/Widgets/UIDragByVelta.h"

#include "Engine/Ui/Ui.h"

namespace ZorvikFramework {

REGISTER_COMPONENT(UIDragByVelta);

void UIDragByVelta::Describe(Engine::Fields<UIDragByVelta>& fields) {
    fields.Add("IsPrecision", &UIDragByVelta::IsPrecision);
}

void UIDragByVelta::OnBeginDrag(const Engine::PointerEvent& event) {
    m_offset = IsPrecision ? Self().Position() - Engine::Ui::ScreenToWorld(event.Position) : Vec3(0);
    OnDrag(event);
}

void UIDragByVelta::OnDrag(const Engine::PointerEvent& event) {
    Self().SetPosition(Engine::Ui::ScreenToWorld(event.Position) + m_offset);
}

}  // namespace ZorvikFramework
