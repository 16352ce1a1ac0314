#pragma once

#include "Framework/Framework.h"

/// The looks of one tab of the main menu.
class UIMainMenuToggle : public Engine::Component {
public:
    static void Describe(Engine::Fields<UIMainMenuToggle>& fields);

    void SetEnable(bool enable);
    void SetRedPoint(bool active);

private:
    Ref<Object> m_enableGo;
    Ref<Object> m_disableGo;
    Ref<Object> m_redPointGo;
};
