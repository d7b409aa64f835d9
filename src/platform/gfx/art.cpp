/*
 * Turns SVG text into pixels with librsvg. Load remembers one result per file and hands the text
 * to Parse, which accepts only drawings that parse and have a usable view box. Current holds the
 * parsed document that Identity and Render share, and builds it again from the kept text when the
 * drawing names palette colours and the palette's version has moved on.
 */
#include "platform/gfx/art.h"

#include <librsvg/rsvg.h>

#include <map>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/gfx/backend.h"
#include "platform/gfx/palette.h"
#include "platform/gfx/pixels.h"

namespace cabinet::gfx {
namespace {

constexpr std::string_view VARIABLE = "var(--";

struct LoadedArt {
  std::map<std::string, std::shared_ptr<const Art>> byFile;
};

std::string FillInPalette(std::string_view svg) {
  std::string filled;
  // Works through the text from the front, moving what is finished into `filled`. A packed colour
  // of 0xFF8000FF, for example, is written with red 255, green 128, blue 0 and an alpha of 1.
  for (std::size_t at; (at = svg.find(VARIABLE)) != svg.npos;) {
    filled += svg.substr(0, at);
    svg.remove_prefix(at + VARIABLE.size());
    const std::string name(svg.substr(0, svg.find(')')));
    const std::uint32_t rgba = Paint(name.c_str()).Resolve().Pack();
    filled += fmt::format("rgba({},{},{},{})", rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255,
                          (rgba & 255) / 255.0);
    // The extra 1 skips the closing bracket. Without one, the name is all the remaining text, and
    // the limit stops the cut at its end.
    svg.remove_prefix(std::min(name.size() + 1, svg.size()));
  }
  return filled += svg;
}

Context MappedContext(Picture& picture, const Transform& transform) {
  Context context = ContextOn(picture);
  const cairo_matrix_t matrix = ToMatrix(transform);
  cairo_set_matrix(context.get(), &matrix);
  return context;
}

}  // namespace

struct Art::Document {
  Owned<RsvgHandle, g_object_unref> handle;
  std::string error;
  int paletteVersion = Palette::inst().Version();
  // A new number for each parse, so the identity changes together with the colours.
  std::uint64_t identity = NewIdentity();
};

Art::Art(std::string svg) : _svg(std::move(svg)), _themed(_svg.find(VARIABLE) != _svg.npos) {}

// Defined here because the unique_ptr can only delete a Document where that type is complete.
Art::~Art() = default;

std::shared_ptr<const Art> Art::Load(const std::filesystem::path& file) {
  // The entry goes in as null before the file is read, so a failure is remembered too and not
  // tried again.
  const auto [entry, isNew] = Instance<LoadedArt>().byFile.try_emplace(file);
  if (!isNew) return entry->second;
  if (auto svg = ReadFile(file)) {
    entry->second = Parse(std::move(*svg), file.string());
  } else {
    Log::Error("@Art can't read {}", file.string());
  }
  return entry->second;
}

std::shared_ptr<const Art> Art::Parse(std::string svg, std::string_view source) {
  std::shared_ptr<Art> art(new Art(std::move(svg)));
  const Document& document = art->Current();
  if (!document.handle) {
    Log::Error("@Art {}: {}", source, document.error);
    return nullptr;
  }
  gboolean hasViewBox = false;
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(document.handle.get(), nullptr, nullptr, nullptr, nullptr,
                                       &hasViewBox, &box);
  if (!hasViewBox || box.width <= 0 || box.height <= 0) {
    Log::Error("@Art {}: it has no viewBox", source);
    return nullptr;
  }
  art->_size = {box.width, box.height};
  return art;
}

const Art::Document& Art::Current() const {
  // The reference handed out lasts until a later call replaces the document, so don't hold on to
  // it across a palette change.
  if (_document && (!_themed || _document->paletteVersion == Palette::inst().Version())) {
    return *_document;
  }
  _document = std::make_unique<Document>();
  const std::string svg = FillInPalette(_svg);
  GError* error = nullptr;
  _document->handle.reset(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (error) {
    _document->error = error->message;
    g_error_free(error);
  }
  return *_document;
}

std::uint64_t Art::Identity() const { return Current().identity; }

void Art::Render(Picture& picture, const Transform& toPixels, Color color) const {
  RsvgHandle* handle = Current().handle.get();
  if (!handle) return;
  if (toPixels.xAxis.x > 0 && toPixels.yAxis.y > 0 && toPixels.KeepsUpright()) {
    const RsvgRectangle viewport{0, 0, _size.x, _size.y};
    rsvg_handle_render_document(handle, MappedContext(picture, toPixels).get(), &viewport, nullptr);
  } else if (toPixels.Inverse()) {
    // Turned, librsvg loses elements that have an opacity: draw upright, and turn the pixels.
    const Vec2 scale = toPixels.Magnification();
    // Dividing the axes by the scale leaves only the turn. The upright picture takes the scale,
    // and `turn` is applied to its finished pixels.
    const Transform turn{toPixels.xAxis / scale.x, toPixels.yAxis / scale.y};
    // The origin as seen before the turn. Its whole part places the picture and its fraction goes
    // into the upright drawing: (12.3, -4.6) gives the corner (12, -5) and a shift of (0.3, 0.4),
    // for which the picture has one spare pixel each way.
    const Vec2 origin = (*turn.Inverse())(toPixels.origin), corner = glm::floor(origin);
    Picture upright(IVec2(glm::ceil(_size * scale)) + 1);
    // This scale and shift meet the first branch, so the recursion is one level deep. White leaves
    // the tint to the outer call, which would otherwise apply it twice.
    Render(upright, Transform::Translation(origin - corner) * Transform::Scaling(scale),
           Color::WHITE);
    const Surface source = SurfaceOn(upright);
    const Context context = MappedContext(picture, turn);
    cairo_set_source_surface(context.get(), source.get(), corner.x, corner.y);
    cairo_paint(context.get());
  }
  // The tint gets the whole picture, not just the drawing's part, so the picture should hold
  // nothing else.
  if (color != Color::WHITE) Tint(picture, color);
}

}  // namespace cabinet::gfx
