#pragma once

#include "platform/toolkit/component.h"

namespace cabinet::tk {

/// Shows a value from 0 to a maximum by its child "bar": the share of its full width, or of a full
/// turn when it is an arc. A child "title" can show the figure, as `titleType` says.
class ProgressBar : public Component {
 public:
  double Value() const { return _value; }
  void SetValue(double value);
  double Max() const { return _max; }
  void SetMax(double max);

  bool SetProperty(const Property& property) override;

 protected:
  void ConstructFromResource() override;
  void OnResized(Vec2 change) override;
  /// From 0 to 1.
  float Share() const;
  virtual void Show();

 private:
  enum class TitleType { NONE, PERCENT, VALUE, VALUE_AND_MAX };

  double _value = 0, _max = 100;
  TitleType _titleType = TitleType::NONE;
  /// How much narrower than the component the full bar is.
  std::optional<float> _barInset;
};

/// A progress bar that the finger sets, with a child "grip" at the value.
class Slider : public ProgressBar {
 public:
  Slider();

  /// The player moved it.
  Event<> onChanged;

 protected:
  void Show() override;

 private:
  void OnTouch(TouchEvent& touch);
};

}  // namespace cabinet::tk
