#include "Framework/Windows/UIView.h"

#include "Engine/Ui/CanvasGroup.h"

namespace ZorvikFramework {

namespace {

/// Keeps a view alive for as long as its object.
struct ViewKeeper : Engine::Component {
    std::shared_ptr<UIView> View;
};

}  // namespace

Engine::CanvasGroup& UIView::CanvasGroup() {
    return m_object->GetOrAdd<Engine::CanvasGroup>();
}

void UIView::Inhabit(Object& object) {
    m_object = object;
    object.Add<ViewKeeper>().View = shared_from_this();
}

}  // namespace ZorvikFramework
