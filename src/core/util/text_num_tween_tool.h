#pragma once

#include "platform/base/handle.h"

namespace cabinet {
namespace tk {
class TextField;
}

/// Counts the number in a text field up or down. The count ends with the tool, and with the field.
class TextNumTweenTool : public Tracked {
 public:
  /// In `frequency` steps, spread over `second`; with no steps, the end shows at once. It replaces
  /// the count that is under way.
  void SetNumberTween(tk::TextField* textField, int startNum, int endNum, float second,
                      int frequency);
  /// The field keeps what it shows.
  void StopTime();
  void Dispose() { StopTime(); }

 private:
  void Step();
  void Finish();

  Handle<tk::TextField> _textField;
  int _frequency = 0, _startNum = 0, _endNum = 0;
  int _currUpdateTime = 0;
};

}  // namespace cabinet
