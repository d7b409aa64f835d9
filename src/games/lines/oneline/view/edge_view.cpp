/*
 * Turns an edge into a component that fits its kind, paired with a function that shows the edge's
 * state. Create picks the component class, ViewOf makes the instance, and the matching Show
 * overload is bound to both, so callers can refresh any view without knowing its kind.
 */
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

/// The pages of `ctrlLink`, `ctrlPass` and `ctrlDirection`.
enum LinkControl { DOUBLE, ONE, ALL_CONNECT };
// The values are passed to SetIndex as they are, so their order must match the pages of the
// component.
enum PassControl { NO_PASS, PASS };
enum DirectionControl { ORIGN, REVERSE };

// An edge with two passes left gives page 0, with one still to draw page 1, and with none page 2.
LinkControl LinkPage(const Edge& edge) {
  return edge.LeftLinkCount() >= 2 ? DOUBLE : edge.HasNoLinkPath() ? ONE : ALL_CONNECT;
}

PassControl PassPage(const Edge& edge) { return edge.HasNoLinkPath() ? NO_PASS : PASS; }
DirectionControl DirectionPage(const Edge& edge) { return edge.IsReversed() ? REVERSE : ORIGN; }

void Show(UIOneLineLine& line, const Edge& edge) { line.imgLine->SetVisible(edge.HasNoLinkPath()); }
void Show(UIDoubleLinkLine& line, const Edge& edge) { line.ctrlLink->SetIndex(LinkPage(edge)); }
void Show(UIDoubleArrowLine& line, const Edge& edge) { line.ctrlLink->SetIndex(LinkPage(edge)); }
void Show(UIArrowLine& line, const Edge& edge) { line.ctrlPass->SetIndex(PassPage(edge)); }

void Show(UIDynamicArrowLine& line, const Edge& edge) {
  line.ctrlPass->SetIndex(PassPage(edge));
  line.ctrlDirection->SetIndex(DirectionPage(edge));
}

template <class Line>
EdgeView ViewOf(const Edge& edge) {
  Line* line = Line::CreateInstance();
  // The edge is held by reference, so each call reads its present state.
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
