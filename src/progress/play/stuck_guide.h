#pragma once

#include <string>

namespace cabinet {
namespace tk {
class Transition;
class Widget;
}  // namespace tk

/// The hint for a player who is stuck. By a stored counter, which each game raises by its own rule,
/// it points at the reset button, later at the tip button, and in the end is not shown any more.
class StuckGuide {
 public:
  /// From these counts on, it points at the tip button, and shows nothing.
  static constexpr int RESET_GUIDE_COUNT = 3, TIP_GUIDE_COUNT = 5;

  /// The hint is usually a "Common:StuckHint". It and the transitions must outlive the guide.
  StuckGuide(std::string prefsKey, tk::Widget& hint, tk::Transition& atReset,
             tk::Transition& atTip);

  void Show();
  void Hide();

  int Count() const;
  /// Adds one to the counter while it is below the limit.
  void CountUpTo(int limit);

 private:
  std::string _prefsKey;
  tk::Widget& _hint;
  tk::Transition &_atReset, &_atTip;
};

}  // namespace cabinet
