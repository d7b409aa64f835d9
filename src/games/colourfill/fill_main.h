#pragma once

#include "games/colourfill/rules/fill_model.h"
#include "platform/base/handle.h"
#include "ui/window_id.h"

namespace cabinet::colorfill {

/// An entry object: loads the selected level into a game's model, and opens that game's window. A
/// level that cannot be read is logged, and changes nothing.
class FillMain : public Tracked {
 public:
  static constexpr int PRELOAD_COUNT = 1;

  void LoadData();

 protected:
  FillMain(FillModel& model, const char* package, WindowId window)
      : _model(model), _package(package), _window(window) {}

 private:
  void OnLoadLevelDataCompleted(const LevelData* levelData);
  void LoadUI();
  void OnLoadComplete();
  void ShowMainWindow();

  FillModel& _model;
  const char* _package;
  WindowId _window;
  int loadCount = 0;
};

class ColorFillMain : public FillMain {
 public:
  ColorFillMain();
};

class FillOneLineMain : public FillMain {
 public:
  FillOneLineMain();
};

}  // namespace cabinet::colorfill
