#include "platform/gfx/fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include "platform/gfx/backend.h"

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its records by offsets, which the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

namespace cabinet::gfx {
namespace {

constexpr char CONFIGURATION[] = R"(<fontconfig>
  <dir>/usr/share/fonts/truetype/quicksand</dir>
  <dir>/usr/share/fonts/truetype/noto</dir>
  <dir>/usr/share/fonts/opentype/noto</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <selectfont>
    <rejectfont><glob>*.tt?</glob></rejectfont>
    <acceptfont>
      <glob>*/Quicksand-Bold.ttf</glob>
      <glob>*/NotoSans-Bold.ttf</glob>
      <glob>*/NotoSansArabic-Bold.ttf</glob>
      <glob>*/NotoSansThai-Bold.ttf</glob>
      <glob>*/NotoSansCJK-Bold.ttc</glob>
    </acceptfont>
  </selectfont>
</fontconfig>)";

PangoContext* MakeContext() {
  FcConfig* config = FcConfigCreate();
  FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(CONFIGURATION), FcTrue);
  // Made current before the font map exists, which would otherwise scan the system's fonts.
  FcConfigSetCurrent(config);
  PangoFontMap* fonts = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  PangoContext* context = pango_font_map_create_context(fonts);

  const Owned<cairo_font_options_t, cairo_font_options_destroy> options(
      cairo_font_options_create());
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(context, options.get());
  pango_context_set_round_glyph_positions(context, false);
  pango_context_set_language(context, pango_language_from_string("en"));
  return context;
}

}  // namespace

PangoContext* FontContext() {
  // The fonts are the same for every launch, so they last as long as the process.
  static PangoContext* context = MakeContext();
  return context;
}

}  // namespace cabinet::gfx
