/*
 * Edits one line of text while the field is selected. OnSelect turns typing on, OnUpdateSelected
 * applies the frame's keys and text through SetText, and OnDeselect turns typing off and reports
 * the result. Show brings label, placeholder and caret in line with the state.
 */
#include "Engine/Ui/InputField.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Ui.h"

namespace Engine {

REGISTER_COMPONENT(InputField);

void InputField::Describe(Fields<InputField>& fields) {
    fields.Inherit<Selectable>()
        .Add("Text", &InputField::m_text)
        .Add("CharacterLimit", &InputField::m_characterLimit)
        .Add("Label", &InputField::m_label)
        .Add("Placeholder", &InputField::m_placeholder)
        .Add("Caret", &InputField::m_caret);
}

void InputField::SetText(std::string text) {
    // The exchange returns the old text, so equal text sends no signal.
    if (std::exchange(m_text, text) == text)
        return;
    Show();
    OnValueChanged(text);
}

void InputField::Focus() {
    Ui::Select(Self());
}

void InputField::OnSelect() {
    SetFocused(true);
}

void InputField::OnDeselect() {
    SetFocused(false);
    OnEndEdit(std::string(m_text));
}

void InputField::OnUpdateSelected() {
    const InputFrame& input = Input::Raw();
    // Works on whole characters, so Backspace removes one however many bytes it has, and the limit
    // counts characters.
    std::u32string characters = Unicode::Decode(m_text);
    for (const Key key : input.KeysPressed) {
        if (key == Key::Backspace && !characters.empty())
            characters.pop_back();
    }
    for (const char32_t typed : Unicode::Decode(input.Text)) {
        // Drops control characters such as line breaks.
        if (typed >= U' ' && std::ssize(characters) < m_characterLimit)
            characters += typed;
    }
    SetText(Unicode::Encode(characters));
    // SetText returns early when nothing was typed, yet the caret still has to blink.
    Show();
}

void InputField::OnSubmit() {
    Ui::Select(nullptr);
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Without the focus, clearing the selection would take it from another object.
    if (!m_focused)
        return;
    SetFocused(false);
    Ui::Select(nullptr);
}

void InputField::SetFocused(bool focused) {
    m_focused = focused;
    Input::SetTyping(focused);
    Show();
}

void InputField::Show() {
    if (m_placeholder)
        m_placeholder->SetActive(m_text.empty());
    if (!m_label)
        return;
    m_label->SetText(m_text);
    if (m_caret) {
        // Visible for the first 0.6 of each unit of RealNow, hidden for the other 0.4.
        const bool blinkOn = std::fmod(Time::RealNow(), 1.0) < 0.6;
        m_caret->Self().SetActive(m_focused && blinkOn);
        m_caret->SetAnchoredX(m_label->Layout().Extent.x);
    }
}

}  // namespace Engine
