#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/delegate.h"
#include "platform/base/vector.h"

namespace cabinet {
struct XmlNode;
}

namespace cabinet::tk {

class Component;
class Widget;
struct PackageItem;

/// A component's named animation, written in its package. It ends with the component, and then
/// calls nothing.
class Transition : public Tracked {
 public:
  static constexpr int FOREVER = -1;

  /// Without a description it is empty, and completes in the next frame.
  Transition(Component& owner, std::string name, const PackageItem* item = nullptr,
             const XmlNode* description = nullptr);
  ~Transition();

  const std::string& Name() const { return _name; }
  bool IsPlaying() const;

  /// Starts afresh, after stopping a run that is under way. The start shows at once; `onComplete`
  /// comes in a later frame. Without a count it runs once, or for ever when the package says so.
  void Play(Action onComplete = {});
  void Play(int times, float delay = 0, Action onComplete = {});
  /// Once, from the end to the start.
  void PlayReverse(Action onComplete = {});
  /// Jumps to the end unless told not to. No hook is called, and `onComplete` only when asked for.
  void Stop(bool jumpToEnd = true, bool callOnComplete = false);

  /// Called whenever play passes the label. An unknown label is logged.
  void SetHook(std::string_view label, Action hook);
  /// Replaces the start value of the step with that `label`, or the end value of the one with that
  /// `endLabel`. It is the step's first property; one that is a single number takes x.
  void SetValue(std::string_view label, Vec2 value);

 private:
  friend class Component;
  class Player;

  void OnStageChanged(bool onStage);

  std::string _name;
  std::unique_ptr<Player> _player;
};

}  // namespace cabinet::tk
