#pragma once

#include "games/mazes/moonie/editor/level_draft.h"
#include "platform/engine/component.h"

namespace cabinet::engine {
class SpriteRenderer;
}

namespace cabinet::moonie {

/// The level tool's scene: a `LevelDraft` shown with the engine's own widgets and sprites.
class CreateMoonieLevel final : public engine::Component {
 public:
  /// Where the controls are, in design units.
  static constexpr Rect FIELD_X{{104, 820}, {96, 64}}, FIELD_Y{{304, 820}, {96, 64}};
  static constexpr Rect CreateMapBtn{{408, 820}, {112, 64}}, LoadLevelBtn{{520, 820}, {104, 64}};
  static constexpr Rect SetPlayerBtn{{16, 896}, {200, 64}}, FindPathBtn{{220, 896}, {200, 64}};
  static constexpr Rect CreateLevelsBtn{{424, 896}, {200, 64}};
  static constexpr Rect LEVEL_NAME{{104, 972}, {316, 64}}, SaveLevelBtn{{424, 972}, {200, 64}};
  static constexpr Rect TextLog{{16, 1048}, {608, 64}};

  const LevelDraft& Draft() const { return _draft; }
  /// In design units.
  Rect CellBox(Cell cell) const;

 private:
  void OnStart() override;
  void OnGui(engine::Gui& gui) override;
  void OnDestroy() override;
  void OnTouchBegin(Vec2 screenPoint);
  void OnClickButtonCreateMap();
  void OnClickButtonLoadLevel();
  void OnClickButtonSetPlayer() { _draft.OnSetPlayerState = !_draft.OnSetPlayerState; }
  engine::Routine OnClickButtonFindPath();
  void OnClickButtonSaveLevel() { _draft.SaveLevel(LevelName); }
  /// Replaces the cells of an earlier board.
  void CreateMap();
  void RefreshColors();

  LevelDraft _draft;
  std::string Field_X, Field_Y, LevelName;
  Handle<engine::SceneObject> MapPar;
  /// In the order of the board's `Cells()`.
  std::vector<engine::SpriteRenderer*> mapData;
};

}  // namespace cabinet::moonie
