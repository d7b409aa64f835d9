#pragma once

#include "platform/base/xml.h"
#include "platform/engine/resources.h"
#include "platform/engine/scene_object.h"

namespace cabinet::engine {

/// A tree of scene objects as data, from which any number of copies are made (see docs/engine.md):
///
///     <object name="Burst" scale="100">
///       <ParticleSystem burst="24" speed="2..4" colors="red yellow"/>
///       <object name="Glow" active="false">…</object>
///     </object>
class ObjectTemplate {
 public:
  static constexpr std::array EXTENSIONS{".xml"};
  static Asset<ObjectTemplate> Read(std::string_view name, const std::filesystem::path& file);

  ObjectTemplate(const ObjectTemplate&) = delete;
  ~ObjectTemplate();

  /// A new copy. Its components have their creation steps once the whole tree stands.
  SceneObject* Instantiate(SceneObject* parent = nullptr) const;

  /// A component of the template's own root, or null. It has read its settings but takes no steps,
  /// and lasts as long as the template is held.
  template <class T>
  T* GetComponent() const {
    return _prototype ? _prototype->GetComponent<T>() : nullptr;
  }

 private:
  ObjectTemplate() = default;
  static void Build(const XmlNode& node, SceneObject* object);

  XmlNode _root;
  Handle<SceneObject> _prototype;
};

namespace detail {
void RegisterComponent(std::string_view element, Component* (*make)());
}

/// Lets templates that are loaded from now on hold a `T`, as an element of that name. The engine's
/// own components are known by their class names.
template <std::derived_from<Component> T>
void RegisterComponent(std::string_view element) {
  detail::RegisterComponent(element, []() -> Component* { return New<T>(); });
}

}  // namespace cabinet::engine
