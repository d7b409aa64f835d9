/*
 * Reads the looks that renderers take, either from files of their own or from the attributes of an
 * element. Materials and the sprites of an atlas share one attribute reader, and an atlas turns
 * the order of its sprites into rectangles by which they are later found.
 */
#include "platform/engine/material.h"

#include "platform/engine/properties.h"

namespace cabinet::engine {
namespace {

// Attributes that are absent leave the material's values alone, which is what lets an element
// override a shared material in part.
void ReadOwnAttributes(const Properties& properties, Material& material) {
  properties.Read("color", material.color);
  properties.Read("texture", material.texture);
  properties.Read("dash", material.dash);
}

}  // namespace

Asset<Material> Material::Read(std::string_view, const std::filesystem::path& file) {
  auto material = std::make_shared<Material>();
  const bool isSound = ReadProperties(file, [&](const Properties& root) {
    if (root.Node().name != "material") root.Fail("not a material");
    ReadOwnAttributes(root, *material);
  });
  return isSound ? material : nullptr;
}

Material Material::From(const Properties& properties) {
  const auto shared = properties.Get<Asset<Material>>("material");
  // Works on a copy, so that overrides stay out of the shared asset.
  Material material = shared ? *shared : Material();
  ReadOwnAttributes(properties, material);
  return material;
}

Asset<SpriteAtlas> SpriteAtlas::Read(std::string_view, const std::filesystem::path& file) {
  auto atlas = std::make_shared<SpriteAtlas>();
  const bool isSound = ReadProperties(file, [&](const Properties& root) {
    if (root.Node().name != "atlas") root.Fail("not an atlas");
    for (const XmlNode& node : root.Node().children) {
      const float width = 1.f / static_cast<float>(root.Node().children.size());
      // The sprites read so far give the index: of four, the second has x = 0.25 and width 0.25.
      const Rect rect{{width * static_cast<float>(atlas->sprites.size()), 0}, {width, 1}};
      atlas->sprites.push_back(
          {std::string(node.Get("name")), rect, Material::From(Properties(node))});
    }
  });
  return isSound ? atlas : nullptr;
}

const AtlasSprite* SpriteAtlas::At(Color rect) const {
  // Looks up the middle because neighbours share their edges, where rounding could pick the wrong
  // one.
  const Vec2 middle = Rect{{rect.r, rect.g}, {rect.b, rect.a}}.Center();
  for (const AtlasSprite& sprite : sprites) {
    if (sprite.rect.Contains(middle)) return &sprite;
  }
  return nullptr;
}

}  // namespace cabinet::engine
