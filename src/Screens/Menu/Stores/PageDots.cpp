#include "Screens/Menu/Stores/PageDots.h"

#include "Engine/Ui/ScrollRect.h"

REGISTER_COMPONENT(PageDots);

void PageDots::Describe(Engine::Fields<PageDots>& fields) {
    fields.Add("List", &PageDots::m_list);
}

void PageDots::InitPoint(int pageCount) {
    m_pageCount = pageCount;
    Self().SetActive(pageCount > 1);
    while (Self().ChildCount() < pageCount)
        Engine::Instantiate(Self().Child(0), Self());
    for (int i = 0; i < Self().ChildCount(); ++i)
        Self().Child(i).SetActive(i < pageCount);
}

void PageDots::OnLateUpdate() {
    const long page = std::lround(std::clamp(m_list->NormalizedPosition().x, 0.f, 1.f) * (m_pageCount - 1));
    for (int i = 0; i < m_pageCount; ++i)
        Self().Child(i).Require("Lit").SetActive(i == page);
}
