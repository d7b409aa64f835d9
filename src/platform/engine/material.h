#pragma once

#include <string>
#include <vector>

#include "platform/engine/resources.h"
#include "platform/gfx/art.h"
#include "platform/gfx/palette.h"

namespace cabinet::engine {

class Properties;

/// An SVG drawing as a resource.
using Texture = gfx::Art;

template <>
struct ResourceKind<Texture> {
  static constexpr std::array EXTENSIONS{".svg"};
  static Asset<Texture> Read(std::string_view, const std::filesystem::path& file) {
    return Texture::Load(file);
  }
};

/// What a renderer is painted with: `<material color="accent" texture="Textures/Dot"/>`.
struct Material {
  static constexpr std::array EXTENSIONS{".xml"};
  static Asset<Material> Read(std::string_view name, const std::filesystem::path& file);
  /// From an element with a material's attributes, which may add to `material="path"`.
  static Material From(const Properties& properties);

  /// It multiplies the texture's colours.
  gfx::Paint color = Color::WHITE;
  Asset<Texture> texture;
  /// For lines: the lengths of a dash and of a gap, in line widths. Solid when 0.
  Vec2 dash{};

  bool operator==(const Material&) const = default;
};

struct AtlasSprite {
  std::string name;
  /// Its part of the atlas, as shares of the whole.
  Rect rect;
  Material material;

  /// The rectangle as (x, y, width, height), the form in which renderers take it.
  Color RectAsColor() const { return {rect.position.x, rect.position.y, rect.size.x, rect.size.y}; }
};

/// Named looks that lie side by side, each written like a material:
/// `<atlas><sprite name="Point1" texture="Textures/Dot" color="red"/>…</atlas>`.
struct SpriteAtlas {
  static constexpr std::array EXTENSIONS{".xml"};
  static Asset<SpriteAtlas> Read(std::string_view name, const std::filesystem::path& file);

  /// The sprite under the middle of a rectangle that is given as a colour, or null.
  const AtlasSprite* At(Color rect) const;

  std::vector<AtlasSprite> sprites;
};

}  // namespace cabinet::engine
