/*
 * Fills a full-screen modal window with the effect of one brain type. The constructor stores the
 * type and the window settings; `OnInit` creates the effect and adds it to the content pane.
 */
#include "lobby/brain/brain_add_effect_window.h"

#include "UI/Brain/UIAnalysisAddEffect.h"
#include "UI/Brain/UICreativeAddEffect.h"
#include "UI/Brain/UIDigitalAddEffect.h"
#include "UI/Brain/UIImaginationEffect.h"
#include "UI/Brain/UILogicAddEffect.h"

namespace cabinet {
namespace {

tk::Component* CreateEffect(BrainType type) {
  using namespace UI::Brain;
  switch (type) {
    case BrainType::LOGIC: return UILogicAddEffect::CreateInstance();
    case BrainType::DIGITAL: return UIDigitalAddEffect::CreateInstance();
    case BrainType::CREATIVE: return UICreativeAddEffect::CreateInstance();
    case BrainType::ANALYSIS: return UIAnalysisAddEffect::CreateInstance();
    case BrainType::IMAGINATION: return UIImaginationEffect::CreateInstance();
  }
  // Reached only by a value outside the cases. `OnInit` then adds nothing, and the window stays
  // without an effect.
  return nullptr;
}

}  // namespace

BrainAddEffectWindow::BrainAddEffectWindow(BrainType brainType) : _brainType(brainType) {
  modal = true;
  fitType = FitScreen::FullScreen;
}

void BrainAddEffectWindow::OnInit() {
  WindowExtend::OnInit();
  if (tk::Component* effect = CreateEffect(_brainType)) {
    // Starts at the pane's size, then follows it when it changes.
    effect->SetSize(ContentPane()->Size());
    effect->Follow(tk::Relation::SIZE);
    ContentPane()->AddChild(effect);
  }
}

}  // namespace cabinet
