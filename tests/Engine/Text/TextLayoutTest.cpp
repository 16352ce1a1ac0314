/*
 * Checks how text becomes placed glyphs: the choice of font glyphs, joining, direction, line
 * breaks, shrinking and tags, and then the atlas that holds their images. Most tests lay a string
 * out and compare it with a second layout whose result is plain, such as the same text broken by
 * hand, so they need few measured numbers. The last test covers the decoding of UTF-8 by itself.
 */
#include "Engine/Text/TextLayout.h"

#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/Unicode.h"
#include "Support/EngineTest.h"

using namespace Engine;

namespace {

using TextLayoutTest = EngineTest;

std::vector<GlyphId> GlyphsOf(std::string_view text, Font font = Font::Body) {
    std::vector<GlyphId> ids;
    for (const PlacedGlyph& glyph : TextLayout::Of(text, {.Face = font}).Glyphs)
        ids.push_back(glyph.Id);
    return ids;
}

TEST_F(TextLayoutTest, EveryScriptHasGlyphsAndAMissingOneIsOneFault) {
    for (const Font font : {Font::Body, Font::Title}) {
        // Glyph 0 is what a font gives for a character it lacks.
        for (const GlyphId glyph : GlyphsOf("Récord Рекорд الأفضل 最佳 ベスト 최고 ไทย", font))
            EXPECT_NE(glyph.Index, 0u);
    }
    EXPECT_EQ(Log::FaultCount(), 0);

    // The same missing character twice must be reported once.
    GlyphsOf("\U0001F984\U0001F984");
    ExpectedFaults = 1;
}

TEST_F(TextLayoutTest, ArabicIsJoinedAndRunsRightToLeftAroundItsNumbers) {
    const std::vector<GlyphId> glyphs = GlyphsOf("كتب 12");

    // Glyphs come in the order they are seen, from the left. The number ends the text but stands
    // leftmost, and its digits keep their own order.
    EXPECT_EQ(std::vector(glyphs.begin(), glyphs.begin() + 2), GlyphsOf("12"));
    EXPECT_NE(glyphs.back(), GlyphsOf("ك").front()) << "the first letter takes its initial form";
}

TEST_F(TextLayoutTest, WrapsBetweenWordsAndIdeographsButNeverBeforePunctuation) {
    // At size 40 three ideographs take about 120 of the 130 units. In the third case the full stop
    // would begin a line, so the character before it moves down as well.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"hair runs far", "hair\nruns\nfar"},
        {"长发飘飘跑得快", "长发飘\n飘跑得\n快"},
        {"长发飘。跑", "长发\n飘。跑"},
        {"一二 三四五六", "一二\n三四五\n六"},
    };
    const Vec2 box(130, 400);
    for (const auto& [text, broken] : cases) {
        const TextLayout wrapped = TextLayout::Of(text, {.Size = 40, .Align = Alignment::Left, .Wrap = true}, box);
        const TextLayout expected = TextLayout::Of(broken, {.Size = 40, .Align = Alignment::Left}, box);
        EXPECT_TRUE(std::ranges::equal(wrapped.Glyphs, expected.Glyphs, {}, &PlacedGlyph::Origin, &PlacedGlyph::Origin))
            << text;
    }
}

TEST_F(TextLayoutTest, CentredTextLeavesNoWordAloneOnItsLastLine) {
    // The box is exactly five words wide. Six words would fill it and leave one over, so centred
    // text splits three and three, while left-aligned text keeps its full first line.
    const Vec2 box(TextLayout::Of("la la la la la", {}).Extent.x, 400);
    const auto width = [&](Alignment align) {
        return TextLayout::Of("la la la la la la", {.Align = align, .Wrap = true}, box).Extent.x;
    };
    EXPECT_NEAR(width(Alignment::Center), TextLayout::Of("la la la", {}).Extent.x, 0.1f);
    EXPECT_NEAR(width(Alignment::Left), box.x, 0.1f) << "text that is typed out must not jump between lines";
}

TEST_F(TextLayoutTest, ShrinksJustEnoughAndRatherThanSplitAWord) {
    const TextStyle style{.Size = 60, .MinSize = 10, .Wrap = true};

    const TextLayout layout = TextLayout::Of("Einstellungen", style, {200, 300});
    EXPECT_EQ(layout.LineCount, 1);
    // Accepts 190 to 200: the word must fit the box of 200 and yet not be smaller than it needs to
    // be.
    EXPECT_NEAR(layout.Extent.x, 195, 5);
    EXPECT_EQ(TextLayout::Of("Hi", style, {200, 300}).Size, 60);
    // Nothing fits this box, so shrinking stops at MinSize.
    EXPECT_EQ(TextLayout::Of("Einstellungen", style, {20, 12}).Size, 10);
}

TEST_F(TextLayoutTest, TagsStyleTheirSpanAndStayWholeInAPrefix) {
    const std::string text = "a<color=#ff0000>b<size=88>c</size></color><3>";

    const std::vector<PlacedGlyph> glyphs = TextLayout::Of(text, {}).Glyphs;
    // The tags give no glyphs, but <3> is not a tag and shows as three characters after a, b and
    // c.
    ASSERT_EQ(glyphs.size(), 6u);
    EXPECT_EQ(glyphs[2].Tint, Color::FromRgb(0xff0000));
    EXPECT_EQ(glyphs[2].Size, 88);
    EXPECT_FALSE(glyphs[3].Tint);
    EXPECT_EQ(RichText::Prefix(text, 1), "a");
    // The length counts visible characters, and tags still open at the cut are closed.
    EXPECT_EQ(RichText::Prefix(text, 3), "a<color=#ff0000>b<size=88>c</size></color>");
}

TEST_F(TextLayoutTest, AFullAtlasStartsAfresh) {
    GlyphAtlas& atlas = GlyphAtlas::Instance();
    // Enough different characters to fill the atlas once. Each quad must lie within the texture,
    // including those placed after the restart.
    for (char32_t character = U'一'; character < U'一' + 700; ++character) {
        const GlyphQuad quad = atlas.QuadOf(TextLayout::Of(Unicode::Encode({&character, 1}), {}).Glyphs.at(0));
        ASSERT_LE(std::max(quad.UvMin.y, quad.UvMax.x), GlyphAtlas::kSide);
    }
    EXPECT_EQ(atlas.Generation(), 1);
}

TEST(Unicode, LowerCasesEveryScriptAndSurvivesBrokenBytes) {
    EXPECT_EQ(Unicode::ToLower("ÉTÉ ЛЕТО 夏 \U0001F31E"), "été лето 夏 \U0001F31E");
    // The cut-off sequence gives one question mark for each of its two bytes and does not swallow
    // the z that follows.
    EXPECT_EQ(Unicode::Decode("a\xE5\xA4z\xFF\xC3"), U"a??z??");
}

}  // namespace
