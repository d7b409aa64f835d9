/*
 * Turns an XML tree into scene objects by walking it recursively and making components from a
 * catalogue of element names. Reading a template builds an inactive prototype, which proves the
 * text sound and keeps the resources it names loaded. Instantiating walks the same stored text
 * again for a fresh tree, then runs the creation steps. A component must therefore be registered
 * before a template that names it is read.
 */
#include "platform/engine/object_template.h"

#include "platform/base/ordered_map.h"
#include "platform/engine/animator.h"
#include "platform/engine/box_renderer.h"
#include "platform/engine/line_renderer.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/properties.h"
#include "platform/engine/sprite_renderer.h"
#include "platform/engine/trail_renderer.h"

namespace cabinet::engine {
namespace {

// Gives the makers one function type, whatever component they return.
template <class T>
Component* Make() {
  return New<T>();
}

struct Catalogue {
  OrderedMap<std::string, Component* (*)()> makers{
      {"Animator", Make<Animator>},
      {"BoxRenderer", Make<BoxRenderer>},
      {"LineRenderer", Make<LineRenderer>},
      {"ParticleSystem", Make<ParticleSystem>},
      {"SpriteRenderer", Make<SpriteRenderer>},
      {"TrailRenderer", Make<TrailRenderer>},
  };
};

}  // namespace

void detail::RegisterComponent(std::string_view element, Component* (*make)()) {
  Instance<Catalogue>().makers.Set(std::string(element), make);
}

Asset<ObjectTemplate> ObjectTemplate::Read(std::string_view, const std::filesystem::path& file) {
  const std::shared_ptr<ObjectTemplate> result(new ObjectTemplate);
  result->_prototype = New<SceneObject>();
  result->_prototype->MakePersistent();
  const bool isSound = ReadProperties(file, [&](const Properties& root) {
    if (root.Node().name != "object") root.Fail("a template begins with <object>");
    // Keeps a copy, since the parsed document ends with ReadProperties while Instantiate needs the
    // text later.
    result->_root = root.Node();
    // An unnamed root is called after its file: Burst.xml gives "Burst".
    if (!result->_root.Find("name")) result->_root.attributes.emplace_back("name", file.stem());
    Build(result->_root, result->_prototype);
  });
  // The prototype gets no Create calls; it serves to be looked at. After a failed read it may be
  // half built, and goes with the template.
  result->_prototype->SetActive(false);
  return isSound ? result : nullptr;
}

ObjectTemplate::~ObjectTemplate() {
  if (_prototype) _prototype->Dispose();
}

SceneObject* ObjectTemplate::Instantiate(SceneObject* parent) const {
  auto* object = New<SceneObject>("", parent);
  // It cannot fail: the prototype was built from the same text, and holds what the text names.
  Build(_root, object);
  // Waits until Build has finished, so that a component can look for others that come after it in
  // the text.
  for (Component* component : object->AllComponents()) component->Create();
  return object;
}

void ObjectTemplate::Build(const XmlNode& node, SceneObject* object) {
  const Properties properties(node);
  properties.Read("name", object->name);
  properties.Read("active", object->_isActive);
  properties.Read("layer", object->_layer);
  properties.Read("position", object->_position);
  properties.Read("scale", object->_scale);
  // Goes through the setter, which takes angles; without the attribute the rotation is 0.
  object->SetRotation(properties.Get("rotation", Vec3(0)));

  for (const XmlNode& child : node.children) {
    if (child.name == "object") {
      Build(child, New<SceneObject>("", object));
      continue;
    }
    const Properties settings(child);
    const auto* make = Instance<Catalogue>().makers.Find(child.name);
    // Fail throws, so `make` is not null below.
    if (!make) settings.Fail("no such component is registered");
    Component* component = (*make)();
    // Attached before it reads its settings, so that it already has its object then.
    object->Attach(component);
    component->Read(settings);
  }
}

}  // namespace cabinet::engine
