#pragma once

#include "Engine/Text/TextLayout.h"
#include "Engine/Ui/Graphic.h"

#include <optional>
#include <string>

namespace Engine {

/// Rich text in any of the game's scripts.
class Text : public Graphic {
public:
    float Outline = 0;  // width at the full font size; at most a fifth of that size
    Color OutlineColor = kBlack;
    float Drop = 0;                 // how far a copy in the outline's colour hangs below the letters
    std::optional<Color> Gradient;  // the colour at the letters' feet

    static void Describe(Fields<Text>& fields);

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);

    float FontSize() const { return m_size; }
    void SetFontSize(float size);
    void SetAlignment(Alignment alignment);

    /// At the full font size: the width without wrapping, and the height at the rectangle's width.
    float PreferredWidth() const;
    float PreferredHeight() const;
    /// As it is drawn, around the rectangle's centre.
    const TextLayout& Layout() const;

    void BuildMesh(UiMesh& mesh) override;

private:
    void OnResized() override;
    template <class Value>
    void Change(Value& field, Value value);
    TextStyle FullSizeStyle() const;
    void AddOutline(UiMesh& mesh, float drop) const;
    void AddLetters(UiMesh& mesh) const;

    std::string m_text;
    Font m_font = Font::Body;
    float m_size = 44;
    float m_minSize = 0;
    float m_lineSpacing = 1;
    Alignment m_align = Alignment::Center;
    bool m_wrap = false;
    bool m_rich = true;

    mutable std::optional<TextLayout> m_layout;
    mutable std::optional<float> m_preferredWidth;
    mutable std::optional<float> m_preferredHeight;
};

}  // namespace Engine
