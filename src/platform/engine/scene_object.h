#pragma once

#include <glm/ext/quaternion_float.hpp>
#include <glm/mat4x4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/vector.h"
#include "platform/engine/component.h"

namespace cabinet::engine {

using Mat4 = glm::mat4;

/// Objects of this layer are drawn over the UI by the stage camera; all others under it by the main
/// camera.
inline constexpr int UI_LAYER = 5;

/// What shows a tree of objects in place of a camera: the toolkit's wrapper.
class Embedding : public Tracked {
 public:
  /// From the space in which the tree's root stands to the world.
  virtual Mat4 ToWorld() const = 0;
  virtual void RequestRedraw() const = 0;

 protected:
  ~Embedding() = default;
};

/// A thing in the scene: a place, children and components. x runs right, y up and z away from the
/// viewer. `New<SceneObject>("Name")` puts one in the active scene; it lasts until it, its parent
/// or that scene goes.
class SceneObject final : public Object {
 public:
  explicit SceneObject(std::string name = {}, SceneObject* parent = nullptr);

  template <std::derived_from<Component> T, class... Args>
  T* AddComponent(Args&&... args) {
    T* component = New<T>(std::forward<Args>(args)...);
    Attach(component);
    static_cast<Component*>(component)->Create();
    return component;
  }

  /// The first one, or null.
  template <class T>
  T* GetComponent() const {
    for (Component* component : _components) {
      if (auto* found = dynamic_cast<T*>(component)) return found;
    }
    return nullptr;
  }

  /// Its own and its descendants', active or not, depth first.
  template <class T>
  std::vector<T*> GetComponentsInChildren() const {
    std::vector<T*> found;
    for (Component* component : AllComponents()) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

  template <class T>
  T* GetComponentInChildren() const {
    const auto found = GetComponentsInChildren<T>();
    return found.empty() ? nullptr : found.front();
  }

  SceneObject* GetParent() const { return _parent; }
  /// Keeps its local position, rotation and scale. Null makes it a root.
  void SetParent(SceneObject* parent);
  const std::vector<SceneObject*>& Children() const { return _children; }
  /// The child of that name, or null.
  SceneObject* Find(std::string_view childName) const;

  bool IsActive() const { return _isActive; }
  bool IsActiveInHierarchy() const;
  void SetActive(bool active);

  /// Lets a root, with its descendants, survive changes of scene.
  void MakePersistent() { _isPersistent = true; }

  /// A root's layer holds for its whole tree.
  int GetLayer() const { return _layer; }
  void SetLayer(int layer);

  /// Position, rotation and scale are relative to the parent.
  Vec3 GetPosition() const { return _position; }
  void SetPosition(Vec3 position);
  Vec3 GetScale() const { return _scale; }
  void SetScale(Vec3 scale);
  /// In degrees about z, then x, then y. A positive z turns anticlockwise on the screen.
  void SetRotation(Vec3 degrees);
  /// Carries and turns it about an axis through a point, both in the parent's space. A positive
  /// angle about +x takes what lies above the axis away from the viewer.
  void RotateAround(Vec3 point, Vec3 axis, float degrees);

  Mat4 LocalToWorld() const;
  Vec3 GetWorldPosition() const { return LocalToWorld()[3]; }

  /// An embedded root is drawn by no camera, and survives changes of scene.
  void SetEmbedding(const Embedding* embedding) { _embedding = embedding; }
  bool IsEmbedded() const { return _embedding; }

  /// Asks for a new picture, unless the object cannot be seen.
  void RequestRedraw() const;

  std::string name;

 private:
  friend class Component;
  friend class ObjectTemplate;
  friend class Scenes;

  void Attach(Component* component);
  std::vector<Component*> AllComponents() const;
  void RefreshRunning();
  void OnDispose() override;

  SceneObject* _parent = nullptr;
  std::vector<SceneObject*> _children;
  std::vector<Component*> _components;
  Handle<const Embedding> _embedding;
  Vec3 _position{0}, _scale{1};
  glm::quat _rotation{1, 0, 0, 0};
  int _layer = 0;
  bool _isActive = true;
  bool _isPersistent = false;
};

}  // namespace cabinet::engine
