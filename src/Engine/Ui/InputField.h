#pragma once

#include "Engine/Ui/Selectable.h"

#include <string>

namespace Engine {

class Text;

/// One line to type in. While it has the focus, key polling sees nothing.
class InputField : public Selectable {
public:
    /// Also for changes made by code, and only when the text differs.
    Signal<const std::string&> OnValueChanged;
    /// It lost the focus, by Return or otherwise.
    Signal<const std::string&> OnEndEdit;

    InputField() { Sinks = false; }
    static void Describe(Fields<InputField>& fields);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);

    bool IsFocused() const { return m_focused; }
    void Focus();

    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void OnSubmit() override;
    void OnCancel() override { OnSubmit(); }

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void SetFocused(bool focused);
    void Show();

    std::string m_text;
    int m_characterLimit = 60;
    Ref<Text> m_label;
    Ref<Object> m_placeholder;
    Ref<RectTransform> m_caret;
    bool m_focused = false;
};

}  // namespace Engine
