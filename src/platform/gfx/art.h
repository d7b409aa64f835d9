#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gfx/sprite.h"

namespace cabinet::gfx {

/// An SVG drawing. It may name palette colours as `var(--accent)`, and then follows the theme.
/// The colour that it is drawn with multiplies its own, so white art takes any colour.
class Art final : public Sprite {
 public:
  /// Each file is read once. Gives null, after logging why, when it is missing or malformed.
  static std::shared_ptr<const Art> Load(const std::filesystem::path& file);
  /// `source` names the text in the log.
  static std::shared_ptr<const Art> Parse(std::string svg, std::string_view source);
  ~Art() override;

  /// The size of its view box.
  Vec2 Size() const { return _size; }

  Rect Bounds() const override { return {{}, _size}; }
  std::uint64_t Identity() const override;
  void Render(Picture& picture, const Transform& toPixels, Color color) const override;

 private:
  struct Document;
  explicit Art(std::string svg);
  /// The parsed drawing, in the current theme's colours.
  const Document& Current() const;

  std::string _svg;
  bool _themed;
  Vec2 _size{};
  mutable std::unique_ptr<Document> _document;
};

}  // namespace cabinet::gfx
