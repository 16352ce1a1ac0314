/*
 * Checks the user interface by drawing it and reading pixels back. A test describes objects in
 * YAML, shows them on a black ground, and names points with the colour expected there; some then
 * change an object and probe again without rebuilding the scene. Where no single colour tells
 * enough, two whole screenshots are compared instead.
 */
#include "Engine/Render/Drawable.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Engine/Text/Unicode.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/UiTest.h"

using namespace Engine;

namespace {

class UiDrawing : public UiTest {
protected:
    struct Probe {
        Vec2 At;  // design units from the centre
        uint32_t Rgb;
    };

    /// Shows the objects on a black ground.
    void ExpectPicture(std::string_view children, std::initializer_list<Probe> probes) {
        // The children are inserted into the same list as the black ground, so they must begin
        // with a line break and use the same indentation. Doubled braces are needed in the format
        // string only, not in the text that callers pass.
        Show(fmt::format("\n      - {{RectTransform: {{Anchor: stretch}}, Image: {{Color: black}}}}{}", children));
        ExpectPixels(probes);
    }

    void ExpectPixels(std::initializer_list<Probe> probes) {
        App.Draw();
        const Bitmap picture = Renderer::Screenshot();
        for (const Probe& probe : probes) {
            // The picture has half the design size and its y runs downwards, so (190, 0) lands on
            // pixel (365, 480).
            const uint8_t* pixel = picture.At(ToInt(270 + probe.At.x / 2), ToInt(480 - probe.At.y / 2));
            for (const int channel : {0, 1, 2})
                EXPECT_NEAR(pixel[channel], probe.Rgb >> (16 - 8 * channel) & 0xff, 2)
                    << probe.At.x << ", " << probe.At.y;
        }
    }
};

TEST_F(UiDrawing, BatchingKeepsTheOrderAndGroupsMultiplyAlpha) {
    // The nested groups give 0.5 * 0.5 = 0.25, so blue becomes 0x40 over green at three quarters,
    // 0xbf. The point (190, 190) lies in the rounded corner of the red square, so the ground
    // shows.
    ExpectPicture(R"(
      - {RectTransform: {Size: 400}, Image: {Color: ff0000, Radius: 100}}
      - {RectTransform: {Size: 200}, Image: {Color: 00ff00, Sprite: Glyphs/Circle}}
      - RectTransform: {}
        CanvasGroup: {Alpha: 0.5}
        children: [{RectTransform: {Size: 40}, CanvasGroup: {Alpha: 0.5}, Image: {Color: 0000ff}}])",
                  {{{190, 190}, 0}, {{190, 0}, 0xff0000}, {{60, 0}, 0x00ff00}, {{0, 0}, 0x00bf40}});
}

TEST_F(UiDrawing, OnlyAnOpaqueImageOverTheWholeScreenHidesWhatIsBehind) {
    // The point (500, 940) is above the 1800-high image and beyond the corner of the turned one,
    // so it shows red under half-transparent blue. The white image is larger than the screen but
    // clipped to 100 units, so it must not cause the red to be skipped.
    ExpectPicture(R"(
      - {RectTransform: {Anchor: stretch}, Image: {Color: ff0000}}
      - {RectTransform: {Anchor: stretch}, Image: {Color: 0000ff/0.5}}
      - {RectTransform: {Size: [1080, 1800]}, Image: {Color: 00ff00}}
      - {RectTransform: {Size: 1500}, rotation: [0, 0, 45], Image: {Color: 00ff00}}
      - RectTransform: {Size: 100}
        Mask: {}
        children: [{RectTransform: {Size: 4000}, Image: {Color: white}}])",
                  {{{500, 940}, 0x800080}, {{0, 0}, 0xffffff}});
}

TEST_F(UiDrawing, APictureThatWasFreedOutOfSightComesBack) {
    // A backdrop goes as soon as it is hidden, a small picture only after a while.
    for (const std::string_view sprite : {"StartUp/Title", "Icons/Star"}) {
        Show(fmt::format("\n      - {{name: Picture, RectTransform: {{Anchor: stretch}}, Image: {{Sprite: {}}}}}",
                         sprite));
        Object& picture = *Canvas::Sorted().front()->Self().FindBelow("Picture");
        App.Draw();
        const std::vector<uint8_t> first = Renderer::Screenshot().Pixels;

        picture.SetActive(false);
        App.Draw();
        // Makes sure the picture was visible at all; otherwise the final comparison would prove
        // nothing.
        EXPECT_TRUE(Renderer::Screenshot().Pixels != first) << sprite;
        Wait(11);
        // Draws once more while the picture is still hidden, so that the wait has taken effect
        // before it is shown again.
        App.Draw();
        picture.SetActive(true);
        App.Draw();
        EXPECT_TRUE(Renderer::Screenshot().Pixels == first) << sprite;
    }
}

TEST_F(UiDrawing, MasksClipToTheirShapeOrRectangleOrCutAHole) {
    // The first mask is a circle of radius 100: the inverted red shows outside it and the green
    // bar inside. The second has no image and clips to its rectangle, so (40, 540) is visible
    // although a circle of that size would leave it out.
    ExpectPicture(R"(
      - RectTransform: {Size: 200}
        Image: {Radius: 100}
        Mask: {ShowGraphic: false}
        children:
          - {RectTransform: {Size: 400}, Image: {Color: ff0000, InvertMask: true}}
          - {RectTransform: {Size: [400, 40]}, Image: {Color: 00ff00}}
      - RectTransform: {Position: [0, 500], Size: 100}
        Mask: {}
        children: [{RectTransform: {Size: 400}, Image: {Color: 0000ff}}])",
                  {{{0, 60}, 0},
                   {{90, 90}, 0xff0000},
                   {{0, 0}, 0x00ff00},
                   {{150, 0}, 0xff0000},
                   {{40, 540}, 0x0000ff},
                   {{60, 540}, 0}});
}

TEST_F(UiDrawing, FilledImagesShowTheirShare) {
    // Clockwise from the top, 0.625 is 225 degrees: (-50, -150) lies at about 198 and is filled,
    // (-150, -50) at about 252 is not. The other image fills from the left, and a quarter of 400
    // ends at x = -100.
    ExpectPicture(R"(
      - {RectTransform: {Size: 400}, Image: {FillFrom: Clockwise, FillAmount: 0.625}}
      - {RectTransform: {Position: [0, 500], Size: 400}, Image: {Sprite: Glyphs/Circle, FillAmount: 0.25}})",
                  {{{100, 100}, 0xffffff},
                   {{-50, -150}, 0xffffff},
                   {{-150, -50}, 0},
                   {{-100, 100}, 0},
                   {{-120, 500}, 0xffffff},
                   {{-80, 500}, 0}});
}

TEST_F(UiDrawing, ModelsAreDrawnInTreeOrderUnlessTheyHaveALayer) {
    ExpectPicture(R"(
      - {position: [-200, 0, 0], MeshRenderer: &cube {Model: {box: 200, color: ff0000}, Material: {look: Unlit}}}
      - {name: Lifted, position: [200, 0, 0], MeshRenderer: *cube}
      - {RectTransform: {Size: [800, 50]}, Image: {Color: 0000ff}})",
                  {{{-200, 60}, 0xff0000}, {{-200, 0}, 0x0000ff}, {{200, 0}, 0x0000ff}});

    // Both cubes come before the bar in the tree and are covered by it. A layer lifts this one
    // above the bar and leaves the other where it was.
    The<Drawable>("Lifted").SortingLayer = 1;
    ExpectPixels({{{-200, 0}, 0x0000ff}, {{200, 0}, 0xff0000}});
}

TEST_F(UiDrawing, ASlicedPictureKeepsItsCorners) {
    // Stretched to 800, the circle has a radius of 400, and (360, 360) is about 509 from its
    // centre. With a border the corners no longer grow with the box, so the same point is filled
    // and only the outermost part stays rounded.
    ExpectPicture("\n      - {name: Box, RectTransform: {Size: 800}, Image: {Sprite: Glyphs/Circle}}",
                  {{{360, 360}, 0}});

    The<Image>("Box").GetSprite()->Border = Vec4(60);
    ExpectPixels({{{360, 360}, 0xffffff}, {{394, 394}, 0}});
}

TEST_F(UiDrawing, TextIsInkInsideItsOutline) {
    // The three points go outwards from the middle of the letter: its stroke, the outline beside
    // it, and the ground beyond.
    ExpectPicture(R"(
      - {RectTransform: {}, Text: {Text: I, Size: 400, Outline: 60, OutlineColor: ff0000}})",
                  {{{0, 0}, 0xffffff}, {{60, 0}, 0xff0000}, {{110, 0}, 0}});
}

TEST_F(UiDrawing, TextKeepsItsLookWhileTheAtlasGrowsUnderIt) {
    Show("\n      - {RectTransform: {Size: 1000}, Text: {Text: Longlocks, Size: 160, Outline: 20}}");
    App.Draw();
    const std::vector<uint8_t> first = Renderer::Screenshot().Pixels;

    // Asking for a quad places the glyph in the atlas, so the results are not needed. The text
    // drawn before must then come out the same to the last pixel.
    for (char32_t character = U'一'; character < U'一' + 300; ++character)
        GlyphAtlas::Instance().QuadOf(TextLayout::Of(Unicode::Encode({&character, 1}), {}).Glyphs.at(0));
    App.Draw();
    EXPECT_TRUE(Renderer::Screenshot().Pixels == first);
}

}  // namespace
