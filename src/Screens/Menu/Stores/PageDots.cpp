/*
 * Keeps one dot per page under its own object and lights the current page's dot on every late
 * update.
 */
#include "Screens/Menu/Stores/PageDots.h"

#include "Framework/Widgets/ScrollRectBase.h"

REGISTER_COMPONENT(PageDots);

void PageDots::Describe(Engine::Fields<PageDots>& fields) {
    fields.Add("List", &PageDots::m_list);
}

void PageDots::InitPoint(int pageCount) {
    m_pageCount = pageCount;
    Self().SetActive(pageCount > 1);
    // Copies the first dot until there are enough. Surplus dots are hidden below, not destroyed,
    // so a later, larger count reuses them.
    while (Self().ChildCount() < pageCount)
        Engine::Instantiate(Self().Child(0), Self());
    for (int i = 0; i < Self().ChildCount(); ++i)
        Self().Child(i).SetActive(i < pageCount);
}

void PageDots::OnLateUpdate() {
    const int page = m_list->GetPageCurrentIndex();
    for (int i = 0; i < m_pageCount; ++i)
        Self().Child(i).Require("Lit").SetActive(i == page);
}
