#include "games/lines/oneline/view/edge_view.h"

#include "UI/OneLine/UIArrowLine.h"
#include "UI/OneLine/UIDoubleArrowLine.h"
#include "UI/OneLine/UIDoubleLinkLine.h"
#include "UI/OneLine/UIDynamicArrowLine.h"
#include "UI/OneLine/UINoLinkLine.h"
#include "UI/OneLine/UIOneLineLine.h"

namespace cabinet::oneline {
namespace {

using namespace UI::OneLine;

/// The pages of "ctrlPass" and "ctrlLink" both count the passes made.
int PassesMade(const Edge& edge) { return edge.LinkCount() - edge.LeftLinkCount(); }

void Show(UIOneLineLine& line, const Edge& edge) { line.imgLine->SetVisible(edge.HasNoLinkPath()); }
void Show(UIDoubleLinkLine& line, const Edge& edge) { line.ctrlLink->SetIndex(PassesMade(edge)); }
void Show(UIDoubleArrowLine& line, const Edge& edge) { line.ctrlLink->SetIndex(PassesMade(edge)); }
void Show(UIArrowLine& line, const Edge& edge) { line.ctrlPass->SetIndex(PassesMade(edge)); }

void Show(UIDynamicArrowLine& line, const Edge& edge) {
  line.ctrlPass->SetIndex(PassesMade(edge));
  line.ctrlDirection->SetPage(edge.IsReversed() ? "REVERSE" : "ORIGN");
}

template <class Line>
EdgeView ViewOf(const Edge& edge) {
  Line* line = Line::CreateInstance();
  return {line, [line, &edge] { Show(*line, edge); }};
}

}  // namespace

EdgeView EdgeView::Create(const Edge& edge) {
  switch (edge.kind) {
    case EdgeKind::ARROW: return ViewOf<UIArrowLine>(edge);
    case EdgeKind::DYNAMIC_ARROW: return ViewOf<UIDynamicArrowLine>(edge);
    case EdgeKind::DOUBLE_ARROW: return ViewOf<UIDoubleArrowLine>(edge);
    case EdgeKind::DOUBLE: return ViewOf<UIDoubleLinkLine>(edge);
    case EdgeKind::PLAIN: break;
  }
  return ViewOf<UIOneLineLine>(edge);
}

}  // namespace cabinet::oneline
