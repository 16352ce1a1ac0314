#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {
class ScrollRectBase;
}

/// Shows which page a pager is on, or settling on after a swipe. Each child is a dot with a "Lit" child.
class PageDots : public Engine::Component {
public:
    static void Describe(Engine::Fields<PageDots>& fields);

    /// A single page needs no dots.
    void InitPoint(int pageCount);

private:
    void OnLateUpdate() override;

    Ref<ZorvikFramework::ScrollRectBase> m_list;
    int m_pageCount = 0;
};
