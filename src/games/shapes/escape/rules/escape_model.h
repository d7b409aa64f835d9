#pragma once

#include <memory>
#include <optional>

#include "games/shapes/escape/rules/escape_tool.h"
#include "platform/base/singleton.h"

namespace cabinet::host {
struct AudioClip;
}

namespace cabinet::escape {

enum class EscapeColor { Red, Green, Yellow };

/// One block in play.
struct Escaper {
  int index = 0;
  bool escape = false;
  /// Its cells at the start and now, rising.
  std::vector<int> rawBlockIdxs, curBlockIdxs;
  EscapeColor color = EscapeColor::Red;
  MoveDirection direction = MoveDirection::Horizontal;
};

/// The board in play. Blocks are asked for by their number, which must exist.
class EscapeModel : public Singleton<EscapeModel> {
 public:
  void InitEscapeData(EscapeMap newMap, int newLevel, int newStage);
  /// Drops the level and keeps the sound.
  void Clear();

  const std::vector<Escaper>& GetEscapers() const { return _escapers; }
  const Escaper& GetEscaper(int index) const;
  const MapInfo& GetMapInfo() const { return _mapInfo; }
  int GetFirstBlockIndex(int index) const { return GetEscaper(index).curBlockIdxs.front(); }
  /// The block's run: the longest stretch of its line that holds it and nothing else.
  std::vector<int> GetRectIndxs(int index) const;
  bool CanEscape() const { return EscapeTool::CanEscape(_mapInfo, escaperIndex, *map); }

  /// Slides a block so that it begins at that cell. It must stay inside its run.
  void MoveTo(int index, int firstCell);
  /// Puts every block back, and says whether any had moved.
  bool Reset();

  std::optional<EscapeMap> map;
  int level = 0, stage = 0;
  /// Of the marked block.
  int escaperIndex = 0;
  MoveDirection escaperDirection = MoveDirection::Horizontal;
  /// Heard when a block is let go.
  std::shared_ptr<const host::AudioClip> moveEnd;

 private:
  void RefrehMapInfo();

  std::vector<Escaper> _escapers;
  MapInfo _mapInfo;
  std::string _rawMapKey;
};

}  // namespace cabinet::escape
