/*
 * Counts a text field from one number to another with a repeating timer, one tween at a time per
 * instance.
 */
#include "core/util/text_num_tween_tool.h"

#include <cstdint>

#include "core/time_manager.h"
#include "platform/toolkit/text_field.h"

namespace cabinet {

void TextNumTweenTool::SetNumberTween(tk::TextField* textField, int startNum, int endNum,
                                      float second, int frequency) {
  if (!textField) return;
  // Ends an earlier tween first; it also clears the field, so the new one is set afterwards.
  StopTime();
  _textField = textField;
  _startNum = startNum;
  _endNum = endNum;
  _frequency = frequency;
  // Returning here also avoids dividing by zero below.
  if (frequency <= 0) return Finish();
  textField->SetText(std::to_string(startNum));
  _currUpdateTime = 1;
  TimeManager::Add(second / static_cast<float>(frequency), {this, &TextNumTweenTool::Step}, true);
}

void TextNumTweenTool::StopTime() {
  TimeManager::Remove({this, &TextNumTweenTool::Step}, true);
  _textField = nullptr;
}

void TextNumTweenTool::Step() {
  if (!_textField || _textField->IsDisposed()) return StopTime();
  if (_currUpdateTime == _frequency) return Finish();
  const auto start = static_cast<float>(_startNum);
  const float stride = (static_cast<float>(_endNum) - start) / static_cast<float>(_frequency);
  // From 0 to 10 in 4 steps shows 2, 5 and 7, cut to whole numbers; the fourth call writes the
  // exact end.
  const float number = stride * static_cast<float>(_currUpdateTime++) + start;
  _textField->SetText(std::to_string(static_cast<std::int64_t>(number)));
}

void TextNumTweenTool::Finish() {
  // Written before stopping, which clears the pointer.
  _textField->SetText(std::to_string(_endNum));
  StopTime();
}

}  // namespace cabinet
