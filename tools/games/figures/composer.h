#pragma once

#include <functional>
#include <set>

#include "games/figures/drafter.h"
#include "levels/campaign.h"

namespace cabinet::figures {

/// Fills a game's campaign with figures, and sees to it that no outline comes twice.
class Composer {
 public:
  /// Writes a figure as a level of the game, and measures it.
  using Publish = std::function<levels::Candidate(const Figure&)>;

  Composer(levels::Campaign& campaign, Lines lines, Publish publish)
      : _campaign(campaign), _drafter(lines), _publish(std::move(publish)) {}

  void AddSketch(const std::vector<Step>& steps);
  void AddRun(const levels::Run& run, const Style& style);

 private:
  levels::Campaign& _campaign;
  Drafter _drafter;
  Publish _publish;
  std::set<std::string> _outlines;
};

}  // namespace cabinet::figures
