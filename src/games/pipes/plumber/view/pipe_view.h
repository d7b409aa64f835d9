#pragma once

#include "games/pipes/plumber/rules/pipe_map.h"
#include "platform/toolkit/component.h"

namespace cabinet::plumber {

/// Shows one pipe with the package's component for its kind, and follows its colour and its turns.
/// It raises `ONE_PIPE_ROTATE_OVER` on the pipe whenever it comes to rest.
class PipeView : public tk::Component {
 public:
  /// Adds a view of the pipe that fills the cell.
  static PipeView* AddTo(tk::Component& cell, PipePtr pipe);

  bool IsTurning() const;
  /// Turns a full circle, for show.
  void Spin();

 protected:
  void OnDispose() override;

 private:
  void BindPipe(PipePtr pipe);
  void OnColorChange();
  void RotatePipeUI();
  void OnRotateComplete();

  PipePtr _pipeModel;
  Handle<Tween> _turn;
};

}  // namespace cabinet::plumber
