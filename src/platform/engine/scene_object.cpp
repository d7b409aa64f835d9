/*
 * Keeps the tree of objects, their transforms and the components that hang on them. Parent and
 * child lists are raw pointers that SetParent and OnDispose keep in step, while Scenes holds a
 * handle to each object. A change of parent or of active state passes down to the components of
 * the whole subtree; redraw requests and world matrices pass up to the root, where an embedding,
 * if set, takes over.
 */
#include "platform/engine/scene_object.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/base/log.h"
#include "platform/engine/scenes.h"
#include "platform/gfx/redraw.h"

namespace cabinet::engine {
namespace {

glm::quat Turn(Vec3 axis, float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

}  // namespace

SceneObject::SceneObject(std::string name, SceneObject* parent) : name(std::move(name)) {
  Scenes::inst()._objects.emplace_back(this);
  SetParent(parent);
}

void SceneObject::SetParent(SceneObject* parent) {
  if (IsDisposed() || parent == _parent) return;
  // Walks up from the new parent; if this object stood there, the link would close a loop and make
  // upward walks endless.
  for (const SceneObject* above = parent; above; above = above->_parent) {
    if (above == this) return Log::Error("@SceneObject can't put {} inside itself", name);
  }
  // The parent's own pass over its children won't come again, so a late child must go now.
  if (parent && parent->IsDisposed()) return Dispose();
  if (_parent) std::erase(_parent->_children, this);
  _parent = parent;
  if (_parent) _parent->_children.push_back(this);
  RefreshRunning();
  RequestRedraw();
}

SceneObject* SceneObject::Find(std::string_view childName) const {
  const auto found = std::ranges::find(_children, childName, &SceneObject::name);
  return found == _children.end() ? nullptr : *found;
}

bool SceneObject::IsActiveInHierarchy() const {
  return _isActive && (!_parent || _parent->IsActiveInHierarchy());
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(_isActive, active) != active) RefreshRunning();
}

void SceneObject::SetLayer(int layer) {
  _layer = layer;
  RequestRedraw();
}

void SceneObject::SetPosition(Vec3 position) {
  if (std::exchange(_position, position) != position) RequestRedraw();
}

void SceneObject::SetScale(Vec3 scale) {
  if (std::exchange(_scale, scale) != scale) RequestRedraw();
}

void SceneObject::SetRotation(Vec3 degrees) {
  const glm::quat rotation =
      Turn({0, 1, 0}, degrees.y) * Turn({1, 0, 0}, degrees.x) * Turn({0, 0, 1}, degrees.z);
  if (std::exchange(_rotation, rotation) != rotation) RequestRedraw();
}

void SceneObject::RotateAround(Vec3 point, Vec3 axis, float degrees) {
  const glm::quat turn = Turn(axis, degrees);
  // With point (1, 0, 0), position (2, 0, 0) and 90 degrees about z, the offset (1, 0, 0) turns to
  // (0, 1, 0) and the position becomes (1, 1, 0).
  _position = point + turn * (_position - point);
  // Normalising keeps repeated turns from drifting off unit length.
  _rotation = glm::normalize(turn * _rotation);
  RequestRedraw();
}

Mat4 SceneObject::LocalToWorld() const {
  const Mat4 local =
      glm::scale(glm::translate(Mat4(1), _position) * glm::mat4_cast(_rotation), _scale);
  if (_parent) return _parent->LocalToWorld() * local;
  return _embedding ? _embedding->ToWorld() * local : local;
}

void SceneObject::RequestRedraw() const {
  if (!_isActive) return;
  if (_parent) return _parent->RequestRedraw();
  _embedding ? _embedding->RequestRedraw() : gfx::RequestRedraw();
}

void SceneObject::Attach(Component* component) {
  component->_object = this;
  _components.push_back(component);
  // AddComponent still calls Create on such a component and returns it.
  if (IsDisposed()) component->Dispose();
}

std::vector<Component*> SceneObject::AllComponents() const {
  std::vector<Component*> all = _components;
  for (const SceneObject* child : _children) {
    const auto below = child->AllComponents();
    all.insert(all.end(), below.begin(), below.end());
  }
  return all;
}

void SceneObject::RefreshRunning() {
  for (Component* component : AllComponents()) component->RefreshRunning();
}

void SceneObject::OnDispose() {
  // Components go first, since they may still want to look at the children.
  for (Component* component : std::vector(_components)) component->Dispose();
  // Each child erases itself from _children as it goes, so the loop needs a copy.
  for (SceneObject* child : std::vector(_children)) child->Dispose();
  if (_parent) std::erase(_parent->_children, this);
}

}  // namespace cabinet::engine
