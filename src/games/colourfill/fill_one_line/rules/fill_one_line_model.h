#pragma once

#include "games/colourfill/rules/fill_tool.h"
#include "platform/base/singleton.h"

namespace cabinet::colorfill {

/// The fill-in-one-line level that is being played.
class FillOneLineModel : public FillModel, public Singleton<FillOneLineModel> {
 public:
  void InitData() override {
    FillModel::InitData();
    tipGridCount = 0;
  }

  /// The place along the hinted snake's answer that hints have reached. A reset keeps it.
  int tipGridCount = 0;
};

class FillOneLineTool : public FillTool, public Singleton<FillOneLineTool> {
 public:
  explicit FillOneLineTool(FillOneLineModel& model = FillOneLineModel::inst())
      : FillTool(model), _snakeModel(model) {}

  FillOneLineModel& Model() const { return _snakeModel; }

 private:
  FillOneLineModel& _snakeModel;
};

}  // namespace cabinet::colorfill
