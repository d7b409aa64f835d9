#pragma once

#include <vector>

#include "ui/window_extend.h"

namespace cabinet {
namespace UI::Brain {
class UIBrainRankFrame;
class UIBrainRankRender;
}  // namespace UI::Brain

/// Ranks the player among made-up rivals in the selected game's attribute. The player's row starts
/// last, and climbs to its place.
class BrainRankWindow : public WindowExtend {
 public:
  BrainRankWindow() { modal = true; }

 protected:
  void OnInit() override;

 private:
  void FillRows();
  void ShowRankUpEffect();
  void MoveRows(float seconds);
  void UpdateRankList();

  UI::Brain::UIBrainRankFrame* _frmBrainRank = nullptr;
  /// In their first order, with the player's last.
  std::vector<UI::Brain::UIBrainRankRender*> _lstBrainRankRender;
  /// The place that the player climbs to, from 1.
  int _selfRank = 0;
};

}  // namespace cabinet
