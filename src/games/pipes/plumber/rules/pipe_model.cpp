/*
 * Derives a pipe's openings from its kind and rotation, and its colour from the water it receives.
 * Turning a pipe requests a flood, in which the solver drains the ordinary pipes, then adds colour
 * along the way and follows the other exits.
 */
#include "games/pipes/plumber/rules/pipe_model.h"

#include <algorithm>

#include "core/message.h"
#include "platform/base/log.h"

namespace cabinet::plumber {

bool HasExit(PipeType type, int rotation, PlumberDirection direction) {
  using enum PlumberDirection;
  // Turning the direction back lets the cases describe unturned pipes. For a KNEED at 90, DOWN
  // becomes (2 + 3) % 4 = 1, RIGHT, which is open.
  const PlumberDirection unturned = Clockwise(direction, 4 - rotation / 90);
  switch (type) {
    case PipeType::STRAIGHT: return unturned == UP || unturned == DOWN;
    case PipeType::KNEED: return unturned == UP || unturned == RIGHT;
    case PipeType::TMODE: return unturned != RIGHT;
    case PipeType::START:
    case PipeType::END: return unturned == DOWN;
    case PipeType::DEFAULT: break;
  }
  return false;
}

PipeModel::PipeModel(PipeType pipeType, int indexInMap, int defaultRotation, PipeColor pipeColor)
    : pipeType(pipeType),
      indexInMap(indexInMap),
      _pipeColor(pipeColor),
      _defaultRotation(defaultRotation) {
  RotatePipe(defaultRotation);
}

std::vector<PlumberDirection> PipeModel::GetOtherExits(PlumberDirection startExit) const {
  std::vector<PlumberDirection> exits;
  for (int turns = 1; turns < 4; ++turns) {
    if (IsExitOpen(Clockwise(startExit, turns))) exits.push_back(Clockwise(startExit, turns));
  }
  if (exits.size() > 2) Log::Info("出口多余两个，请检查");
  return exits;
}

void PipeModel::RotatePipe(int angle, bool sendEvent) {
  _rotation = (_rotation + angle) % 360;
  if (sendEvent) Message::Send(MsgType::REQUEST_REFRESH_MAP);
  SendEvent(PlumberEvent::PIPE_ROTATE, static_cast<float>(angle));
}

void PipeModel::ClearColor() {
  if (IsOrdinary(pipeType)) {
    _pipeColor = PipeColor::WHITE;
    _colorList = {};
  }
  SendEvent(PlumberEvent::PIPE_COLOR_CHANGE, this);
}

void PipeModel::AddColor(PipeColor color) {
  const auto slot = std::ranges::find(_colorList, PipeColor::WHITE);
  // WHITE is turned away too, since the free slot itself matches it.
  if (slot == _colorList.end() || std::ranges::count(_colorList, color) > 0) return;
  *slot = color;
  // RED then BLUE gives 0 + 1 = 1, then 1 + 2 = 3, PURPLE. The sum starts from the colour shown,
  // so the pipe must have been drained before a flood.
  const int sum = GetColorIndex() + static_cast<int>(color);
  _pipeColor = static_cast<PipeColor>(std::min(sum, PlumberDefine::COLOR_NUM));
  SendEvent(PlumberEvent::PIPE_COLOR_CHANGE, this);
}

}  // namespace cabinet::plumber
