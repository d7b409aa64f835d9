#pragma once

#include "games/colourfill/rules/fill_model.h"

namespace cabinet::colorfill {

/// What both games ask of their model. A level is won by lengths alone, whether or not the paths
/// are the answer's.
class FillTool {
 public:
  explicit FillTool(FillModel& model) : _model(model) {}
  virtual ~FillTool() = default;

  FillModel& Model() const { return _model; }

  /// Leaves each colour on its start cell alone.
  void SetStartPoint();
  /// The colours as they first occur.
  virtual void SetColorTipOrder();

  int GetColorInitLength(ColorType colorType) const;
  int GetColorCurrCount(ColorType colorType) const;
  int GetColorRemainLength(ColorType colorType) const;
  bool IsColorComplete(ColorType colorType) const { return GetColorRemainLength(colorType) == 0; }
  bool IsCompleteLevel() const;

 protected:
  FillModel& _model;
};

}  // namespace cabinet::colorfill
