/*
 * Fills a list with one row per attribute, reading BrainModel afresh whenever a row is rendered.
 * The renderer has to be set before the first Refresh, and the listener is dropped on disposal
 * because the model lives on.
 */
#include "lobby/brain/ui_brain_attribute.h"

#include "UI/Brain/UIBrainAttributeRender.h"
#include "lobby/brain/brain_model.h"
#include "platform/base/format.h"

namespace cabinet::UI::Brain {
namespace {

void RenderAttribute(int index, UIBrainAttributeRender* row) {
  const BrainType type = BrainModel::arrBrainType[index];
  const int value = BrainModel::inst().GetBrainValue(type);
  row->imgBg->SetVisible(index % 2 == 0);
  row->txtBrainType->SetText(BrainModel::GetBrainTypeDesc(type));
  row->txtBrainValue->SetText(std::to_string(value));
  row->txtBrainTop->SetText(Format("{0}%", BrainModel::GetBrainTop(value)));
}

}  // namespace

void UIBrainAttribute::Init() {
  lstBrainAttribute->SetItemRenderer<UIBrainAttributeRender>(RenderAttribute);
  Refresh();
  BrainModel::inst().AddListener(BrainEvent::BRAIN_VALUE_UPDATE,
                                 {this, &UIBrainAttribute::Refresh});
}

void UIBrainAttribute::OnDispose() {
  BrainModel::inst().RemoveListeners(this);
  UIBrainAttributeBase::OnDispose();
}

void UIBrainAttribute::Refresh() {
  // The count stays the same; setting it is what makes the list render its rows again with the new
  // values.
  lstBrainAttribute->SetItemCount(BrainModel::arrBrainType.size());
}

}  // namespace cabinet::UI::Brain
