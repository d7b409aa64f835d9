#pragma once

#include <array>
#include <vector>

#include "core/model_base.h"
#include "games/pipes/plumber/rules/plumber_define.h"

namespace cabinet::plumber {

/// Whether a pipe of that kind, standing at that rotation, has an opening in the direction.
bool HasExit(PipeType type, int rotation, PlumberDirection direction);

/// One pipe: where it points and what water is in it. Angles are multiples of 90 degrees.
///
/// Making a pipe or turning it asks for a flood with `REQUEST_REFRESH_MAP`.
class PipeModel : public ModelBase {
 public:
  PipeModel(PipeType pipeType, int indexInMap, int defaultRotation, PipeColor pipeColor);

  const PipeType pipeType;
  int indexInMap;

  /// From 0 to 270.
  int Rotation() const { return _rotation; }
  int DefaultRotation() const { return _defaultRotation; }
  /// Fixed for a source or an end; for an ordinary pipe, the mix that the last flood left.
  PipeColor Color() const { return _pipeColor; }
  int GetColorIndex() const { return static_cast<int>(_pipeColor); }

  bool IsExitOpen(PlumberDirection direction) const {
    return HasExit(pipeType, _rotation, direction);
  }
  /// The openings other than `startExit`, clockwise from it.
  std::vector<PlumberDirection> GetOtherExits(PlumberDirection startExit) const;

  /// Turns clockwise, asks for a flood unless told not to, and raises `PIPE_ROTATE`.
  void RotatePipe(int angle, bool sendEvent = true);
  void SetRotation(int target) { RotatePipe(TurnBetween(_rotation, target)); }
  void ResetRotation() { SetRotation(_defaultRotation); }
  void SetDefaultRotation() { _defaultRotation = _rotation; }

  /// Drains an ordinary pipe.
  void ClearColor();
  /// Mixes in a colour that the pipe lacks. It takes two at most.
  void AddColor(PipeColor color);

 private:
  PipeColor _pipeColor;
  /// The colours received since it was drained, with `WHITE` for a free slot.
  std::array<PipeColor, 2> _colorList{};
  int _defaultRotation;
  int _rotation = 0;
};

}  // namespace cabinet::plumber
