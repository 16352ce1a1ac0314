#pragma once

#include "Framework/Framework.h"

namespace Engine {
class ScrollRect;
}

/// Shows which page a sideways list has been scrolled to. Each child is a dot with a "Lit" child.
class PageDots : public Engine::Component {
public:
    static void Describe(Engine::Fields<PageDots>& fields);

    /// A single page needs no dots.
    void InitPoint(int pageCount);

private:
    void OnLateUpdate() override;

    Ref<Engine::ScrollRect> m_list;
    int m_pageCount = 0;
};
