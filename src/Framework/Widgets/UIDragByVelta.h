#pragma once

#include "Engine/Ui/PointerEvent.h"
#include "Framework/Framework.h"

namespace ZorvikFramework {

/// Lets its object be dragged about the screen.
class UIDragByVelta : public Engine::Component, public Engine::DragHandler {
public:
    bool IsPrecision = false;  // it is held where it was grabbed, not by its pivot

    static void Describe(Engine::Fields<UIDragByVelta>& fields);

    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnEndDrag(const Engine::PointerEvent& event) override { OnDrag(event); }

private:
    Vec3 m_offset;
};

}  // namespace ZorvikFramework
