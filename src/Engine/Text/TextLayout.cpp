#include "Engine/Text/TextLayout.h"

#include <algorithm>
#include <span>

#include "Engine/Text/Fonts.h"
#include "Engine/Text/RichText.h"

namespace Engine {
namespace {

constexpr float kLineHeight = 1.25f;    // ems
constexpr float kBaselineDrop = 0.37f;  // ems below a line's middle, which centres capitals and figures
constexpr float kShrinkStep = 0.96f;
constexpr float kEveningStep = 0.25f;   // ems
constexpr float kFitTolerance = 0.01f;  // so that a box made to measure fits its text
constexpr std::u32string_view kNeverFirst = U" ,.!?:;)%、。，．！？：；）」』】…ー～っゃゅょッャュョ";
constexpr std::u32string_view kNeverLast = U"(（「『【";

bool IsArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

/// Chinese and Japanese, which have no blanks and break between any two characters.
bool IsIdeographic(char32_t c) {
    return (c >= 0x3000 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFF60);
}

bool IsLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c < 0x2000) || c >= 0x3040;
}

/// The first letter decides.
bool ReadsRightToLeft(std::u32string_view paragraph) {
    const auto letter = std::ranges::find_if(paragraph, IsLetter);
    return letter != paragraph.end() && IsArabic(*letter);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) {
        return false;
    }
    return before == ' ' || before == '-' || IsIdeographic(before) || IsIdeographic(after);
}

/// A run of characters; lengths are in ems of the whole text.
struct Line {
    size_t Begin = 0;
    size_t End = 0;
    bool RightToLeft = false;
    float Width = 0;
    float Scale = 1;  // of its largest character
    bool SplitsWord = false;
};

/// Text that is not rich may come from the player, so a character that no font has is no fault there.
RichText Verbatim(std::string_view text) {
    RichText plain = RichText::Plain(text);
    std::ranges::replace_if(plain.Characters, std::not_fn(Fonts::CanShow), U'?');
    return plain;
}

/// Measures a text once, in ems, and can then try it at any size.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style)
        : m_text(style.Rich ? RichText::Parse(text) : Verbatim(text)),
          m_style(style),
          m_advances(m_text.Characters.size()) {
        for (size_t begin = 0; begin <= m_text.Characters.size(); begin = m_paragraphs.back().End + 1) {
            Line paragraph{begin, std::min(m_text.Characters.find(U'\n', begin), m_text.Characters.size())};
            paragraph.RightToLeft = ReadsRightToLeft(CharactersOf(paragraph));
            for (const Fonts::ShapedGlyph& glyph : Shape(paragraph)) {
                m_advances[begin + glyph.Cluster] += glyph.Advance * ScaleAt(begin + glyph.Cluster);
            }
            m_paragraphs.push_back(paragraph);
        }
    }

    TextLayout SetIn(Vec2 box) const {
        float size = m_style.Size;
        std::vector<Line> lines = Break(box.x / size);
        while (m_style.MinSize > 0 && size > m_style.MinSize && !Fits(lines, box / size)) {
            size = std::max(size * kShrinkStep, m_style.MinSize);
            lines = Break(box.x / size);
        }

        const Vec2 point = AlignmentPoint(m_style.Align);
        if (point.x == 0.5f)
            EvenOut(lines);

        TextLayout layout{{}, ExtentOf(lines) * size, size, static_cast<int>(lines.size())};
        const Vec2 anchor = (point - 0.5f) * box;
        float top = anchor.y + (1 - point.y) * layout.Extent.y;
        for (const Line& line : lines) {
            const float height = HeightOf(line) * size;
            const float baseline = top - height / 2 - kBaselineDrop * line.Scale * size;
            // Running text begins on the side that it is read from.
            const float side = m_style.Wrap && line.RightToLeft ? 1 - point.x : point.x;
            Place(line, {(side - 0.5f) * box.x - side * line.Width * size, baseline}, layout);
            top -= height;
        }
        return layout;
    }

private:
    std::u32string_view CharactersOf(const Line& line) const {
        return std::u32string_view(m_text.Characters).substr(line.Begin, line.End - line.Begin);
    }

    std::vector<Fonts::ShapedGlyph> Shape(const Line& line) const {
        return Fonts::Shape(CharactersOf(line), m_style.Face, line.RightToLeft);
    }

    float ScaleAt(size_t index) const { return m_text.Looks[index].Size.value_or(m_style.Size) / m_style.Size; }
    float HeightOf(const Line& line) const { return kLineHeight * m_style.LineSpacing * line.Scale; }

    Vec2 ExtentOf(std::span<const Line> lines) const {
        Vec2 extent(0);
        for (const Line& line : lines) {
            extent = {std::max(extent.x, line.Width), extent.y + HeightOf(line)};
        }
        return extent;
    }

    bool Fits(std::span<const Line> lines, Vec2 box) const {
        const Vec2 extent = ExtentOf(lines);
        const float ink = extent.y - (kLineHeight - 1);  // the air above and below may stick out
        return extent.x <= box.x + kFitTolerance && ink <= box.y && std::ranges::none_of(lines, &Line::SplitsWord);
    }

    std::vector<Line> Break(float width) const {
        std::vector<Line> lines;
        for (Line rest : m_paragraphs) {
            do {
                Line line = m_style.Wrap && width > 0 ? FirstLineOf(rest, width) : rest;
                rest.Begin = line.End;
                while (rest.Begin < rest.End && line.End > line.Begin && m_text.Characters[line.End - 1] == ' ') {
                    --line.End;
                }
                for (size_t i = line.Begin; i < line.End; ++i) {
                    line.Width += m_advances[i];
                    line.Scale = std::max(line.Scale, ScaleAt(i));
                }
                lines.push_back(line);
            } while (rest.Begin < rest.End);
        }
        return lines;
    }

    /// Narrows wrapped text for as long as that takes no further line, so that no word is left alone on the last.
    void EvenOut(std::vector<Line>& lines) const {
        while (lines.size() > m_paragraphs.size()) {
            const float width = ExtentOf(lines).x;
            std::vector<Line> narrower = Break(width - kEveningStep);
            if (narrower.size() != lines.size() || ExtentOf(narrower).x >= width ||
                std::ranges::any_of(narrower, &Line::SplitsWord))
                return;
            lines = std::move(narrower);
        }
    }

    Line FirstLineOf(Line line, float width) const {
        const std::u32string& text = m_text.Characters;
        size_t lastBreak = line.Begin;
        for (size_t i = line.Begin; i < line.End; ++i) {
            if (i > line.Begin && MayBreakBetween(text[i - 1], text[i])) {
                lastBreak = i;
            }
            width -= m_advances[i];
            if (width < -kFitTolerance && i > line.Begin && text[i] != ' ' && m_advances[i] > 0) {
                line.SplitsWord = lastBreak == line.Begin;
                line.End = line.SplitsWord ? i : lastBreak;
            }
        }
        return line;
    }

    void Place(const Line& line, Vec2 pen, TextLayout& layout) const {
        for (const Fonts::ShapedGlyph& glyph : Shape(line)) {
            const size_t index = line.Begin + glyph.Cluster;
            const float size = layout.Size * ScaleAt(index);
            layout.Glyphs.push_back({glyph.Id, pen + glyph.Offset * size, size, m_text.Looks[index].Tint});
            pen.x += glyph.Advance * size;
        }
    }

    RichText m_text;
    TextStyle m_style;
    std::vector<float> m_advances;  // per character; a cluster's whole width is on its first
    std::vector<Line> m_paragraphs;
};

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box) {
    return text.empty() || style.Size <= 0 ? TextLayout{} : Typesetter(text, style).SetIn(box);
}

}  // namespace Engine
