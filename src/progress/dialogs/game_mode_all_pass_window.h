#pragma once

#include "ui/window_extend.h"

namespace cabinet {
namespace UI::Lobby {
class UIGameModeAllPassFrame;
}

/// Celebrates a mode won to its end, and leads on to the brain rank list.
class GameModeAllPassWindow : public WindowExtend {
 public:
  static constexpr char ALL_PASS_EFFECT_PREFAB[] = "Prefabs/Finish/jiesuan";

  GameModeAllPassWindow() { modal = true; }

  void Close() override;

 protected:
  void OnInit() override;
  void OnCloseBtnClick() override;
  void OnDispose() override;

 private:
  void ShowEffect();

  UI::Lobby::UIGameModeAllPassFrame* _frmAllPass = nullptr;
};

}  // namespace cabinet
