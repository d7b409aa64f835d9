/*
 * Draws into small pictures and checks single pixels, or compares two ways of drawing the same
 * thing. `Drawn` gives each drawing a fresh picture of 64 by 64, so results can be set side by
 * side. The art test also follows the redraw request, a shared flag that taking clears, and the
 * theme selected in the shared palette. The text tests look only at the measured layout and draw
 * nothing.
 */
#include "platform/gfx/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/base/xml.h"
#include "platform/gfx/art.h"
#include "platform/gfx/palette.h"
#include "platform/gfx/redraw.h"
#include "platform/gfx/text.h"

namespace cabinet::gfx {
namespace {

constexpr Color RED = Color::Rgb(0xFF0000);
// Fills x from 0 to 1 of a box 2 wide, in a colour looked up by name in the palette.
constexpr char LEFT_HALF[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2">
  <rect width="1" height="2" fill="var(--ink)"/></svg>)svg";

Picture Drawn(const std::function<void(Canvas&)>& draw) {
  Picture picture({64, 64});
  Canvas canvas(picture);
  draw(canvas);
  return picture;
}

// Compares coverage alone, which is enough because both pictures are drawn in the same colour.
float LargestDifference(const Picture& a, const Picture& b) {
  float largest = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x)
      largest = std::max(largest, std::abs(a.At({x, y}).a - b.At({x, y}).a));
  }
  return largest;
}

TEST(Canvas, TheShortCutForBoxesDrawsWhatThePathWould) {
  struct Case {
    Rect rect;
    float radius;
  };
  // Besides the plain cases, one radius is far larger than half the box, and one box reaches past
  // the picture on both sides.
  for (auto [rect, radius] : {Case{{{4, 6}, {50, 31}}, 0},
                              {{{4, 6}, {50, 31}}, 10},
                              {{{9, 9}, {41, 41}}, 99},
                              {{{-20, 40}, {100, 40}}, 20}}) {
    const Path path = Path::RoundedRect(rect, radius);
    EXPECT_LT(LargestDifference(Drawn([&](Canvas& c) { c.FillRect(rect, RED, radius); }),
                                Drawn([&](Canvas& c) { c.FillPath(path, RED); })),
              0.25f)
        << radius;
    // Without rounding, the inner radius below would come out as -2.
    if (radius == 0) continue;
    // The outline stays within the box while a stroke lies half on each side of its path. A width
    // of 4 therefore needs the path moved in by 2, with its radius reduced alike.
    const Path inner = Path::RoundedRect(rect.Grown(-2), radius - 2);
    EXPECT_LT(LargestDifference(Drawn([&](Canvas& c) { c.OutlineRect(rect, RED, 4, radius); }),
                                Drawn([&](Canvas& c) {
                                  c.StrokePath(inner, {RED, 4});
                                })),
              0.25f)
        << radius;
  }
}

TEST(Canvas, MasksNestAndLeaveNothingForTheNextLayer) {
  const Picture picture = Drawn([](Canvas& c) {
    c.DrawMasked(
        [&] {
          c.FillCircle({32, 32}, 30, RED);
        },
        false,
        [&] {
          // The flag turns the inner mask round, so the fill stays outside radius 10 and, by the
          // outer mask, inside 30. The point (32, 12) is 20 from the centre and is painted; the
          // centre is not.
          c.DrawMasked([&] { c.FillCircle({32, 32}, 10, RED); }, true, [&] { c.Fill(RED); });
        });
    c.DrawFaded(0.5f, [&] {
      // The same square twice in one faded layer: it fades as a whole to 0.5, where fading each
      // square would add up to 0.75.
      for (int i = 0; i < 2; ++i) c.FillRect({{0, 60}, {4, 4}}, RED);
      c.FillRect({{60, 0}, {4, 4}}, RED);
    });
  });
  EXPECT_EQ(picture.At({32, 12}), RED);
  EXPECT_EQ(picture.At({32, 32}).a, 0);
  EXPECT_EQ(picture.At({2, 2}).a, 0);
  EXPECT_NEAR(picture.At({2, 62}).a, 0.5, 0.01);
}

TEST(Canvas, DegenerateShapesDrawNothingAndBreakNothing) {
  const auto text = Text::Layout({{"\xFF bad bytes"}}, {}, {1, 1});
  // Scales that shrink everything to nothing, throw it far out, or are no number at all.
  for (float scale : {0.f, 1e-20f, 1e20f, std::numeric_limits<float>::quiet_NaN()}) {
    const Picture picture = Drawn([&](Canvas& c) {
      {
        const Canvas::Scope scope(c);
        c.Apply(Transform::Scaling(Vec2(scale)));
        c.FillRect({{1, 1}, {9, 9}}, RED, 2);
        c.StrokePath(Path::Ellipse({{5, 5}, {9, 9}}), {RED});
        c.Draw(*text, {{1, 1}, {9, 9}});
      }
      // Drawn after the scope has ended, so it must come out in its usual place whatever transform
      // was applied inside.
      c.FillPath(Path::Ellipse({{20, 20}, {20, 20}}), RED);
    });
    EXPECT_EQ(picture.At({30, 30}), RED) << scale;
    EXPECT_EQ(picture.At({5, 5}).a, 0) << scale;
  }
}

TEST(Canvas, ArtFollowsTheThemeTurnsAndSettlesSharp) {
  Palette::inst().Load(
      *ParseXml("<palette><color name='ink' value='#FFFFFF' NIGHT='#0000FF'/></palette>", ""), "");
  const auto art = Art::Parse(LEFT_HALF, "left half");
  // The ink is white in the default theme, so the red passed to `Draw` comes out unchanged.
  EXPECT_EQ(Drawn([&](Canvas& c) { c.Draw(*art, {{}, {40, 40}}, RED); }).At({5, 5}), RED);

  Palette::inst().SelectTheme("NIGHT");
  Drawn([&](Canvas& c) { c.Draw(*art, {{}, {40, 40}}); });
  // Clears requests left by the drawing before, so that the next check is about the turned art
  // only.
  TakeRedrawRequest();
  const auto drawTurned = [&](Canvas& c) {
    // Turned and moved back into view, the art's left half becomes the upper half: a point (x, y)
    // lands at (64 - y, x).
    c.Apply(Transform::Translation({64, 0}) * Transform::Rotation(90));
    c.Draw(*art, {{}, {64, 64}});
  };
  // The first drawing at a new angle asks for another frame; the second is final and asks for
  // none.
  Drawn(drawTurned);
  EXPECT_TRUE(TakeRedrawRequest());
  const Picture settled = Drawn(drawTurned);
  EXPECT_FALSE(TakeRedrawRequest());
  // Rows 31 and 32 lie on either side of the art's edge, so any blur would show in one of them.
  EXPECT_EQ(settled.At({10, 31}), Color::Rgb(0x0000FF));
  EXPECT_EQ(settled.At({10, 32}).a, 0);
}

TEST(Canvas, TurnedArtKeepsItsFadedParts) {
  const auto art = Art::Parse(R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4">
    <circle cx="2" cy="2" r="1" opacity="0.5"/></svg>)svg",
                              "dot");
  // One angle is not a quarter turn. At each of them the dot's opacity must be applied exactly
  // once.
  for (float degrees : {90.f, 100.f, 180.f, 270.f}) {
    const Picture drawn = Drawn([&](Canvas& c) {
      c.Apply(Transform::Translation({32, 32}) * Transform::Rotation(degrees));
      c.Draw(*art, {{-20, -20}, {40, 40}});
    });
    EXPECT_NEAR(drawn.At({32, 32}).a, 0.5f, 0.01f) << degrees;
  }
}

TEST(Text, WrapsBeforeItShrinksAndNeverLeavesItsBox) {
  const std::vector<TextSpan> words{{"Connect all the pairs of dots"}};
  const auto wrapped = Text::Layout(words, {.size = 30}, {250, 200});
  // There is height to spare, so the text wraps at its full size and the block is taller than two
  // lines' worth of 30.
  EXPECT_EQ(wrapped->FontSize(), 30);
  EXPECT_GT(wrapped->Block().size.y, 60);
  // Shrinking is the last resort: in the first case there is no height for a second line, in the
  // second a single long word has no place to break.
  for (const auto& text : {Text::Layout(words, {.size = 30}, {250, 36}),
                           Text::Layout({{"Benachrichtigungseinstellungen"}}, {30}, {250, 200})}) {
    EXPECT_LT(text->FontSize(), 30);
    EXPECT_LE(text->Block().size.x, 250.5);
  }
}

TEST(Text, BreaksKoreanOnlyBetweenWords) {
  SetTextLanguage("ko");
  const auto text = Text::Layout({{"모든 스테이지를"}}, {.size = 30}, {180, 200});
  // The block is as wide as the second word laid out alone, so the line broke at the space and not
  // within a word.
  EXPECT_NEAR(text->Block().size.x, Text::Layout({{"스테이지를"}}, {30}, {})->Block().size.x, 1);
  EXPECT_EQ(text->FontSize(), 30);
}

}  // namespace
}  // namespace cabinet::gfx
