/*
 * Adds sketched and drafted figures to a campaign, and remembers their outlines so that later runs
 * pass over them.
 */
#include "games/figures/composer.h"

#include <map>

#include "games/figures/measure.h"

namespace cabinet::figures {

void Composer::AddSketch(const std::vector<Step>& steps) {
  const Figure figure = Sketch(steps);
  _outlines.insert(CanonicalOutline(figure));
  _campaign.Add(_publish(figure));
}

void Composer::AddRun(const levels::Run& run, const Style& style) {
  // A copy, so that a figure offered but not chosen leaves its outline free for later runs.
  std::set<std::string> offered = _outlines;
  std::map<std::string, std::string> outlineOfText;
  auto chosen = _campaign.Choose(run, [&](Random& random) -> std::optional<levels::Candidate> {
    const auto figure = _drafter.Draft(style, random);
    if (!figure) return std::nullopt;
    const std::string outline = CanonicalOutline(*figure);
    if (!offered.insert(outline).second) return std::nullopt;

    levels::Candidate candidate = _publish(*figure);
    candidate.merit = figure->beauty;
    // Chosen candidates come back without their figures, so the text leads back to the outline.
    outlineOfText[candidate.text] = outline;
    return candidate;
  });
  for (const levels::Candidate& level : chosen) _outlines.insert(outlineOfText.at(level.text));
  _campaign.AddRising(std::move(chosen));
}

}  // namespace cabinet::figures
