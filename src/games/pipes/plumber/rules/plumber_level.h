#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "games/pipes/plumber/rules/plumber_define.h"

/// The pipe game's level format. Cells are numbered row by row from the top left, and rotations are
/// degrees clockwise. Each inner layer of a text is a JSON string that holds JSON.
namespace cabinet::plumber {

struct PipeData {
  int index = 0;
  PipeType pipetype = PipeType::DEFAULT;
  PipeColor pipecolor = PipeColor::WHITE;
  int defaultRotation = 0;

  bool operator==(const PipeData&) const = default;
};

struct PlumberLevelData {
  /// The level's place, both from 1.
  int mode = 0;
  int level = 0;
  /// The side of the square board.
  int mapLength = 0;
  /// The order decides which of a cell's two pipes is its first, and which source floods first.
  std::vector<PipeData> pipeList;
};

struct PlumberAnswerNodeData {
  int position = 0;
  int rotation = 0;

  bool operator==(const PlumberAnswerNodeData&) const = default;
};

/// The way of some water from a source to an end, each pipe at its solved rotation. It may also
/// hold pipes of side branches that the water took earlier.
using Route = std::vector<PlumberAnswerNodeData>;

struct PlumberAnswerPath {
  Route nodes;

  bool operator==(const PlumberAnswerPath&) const = default;
};

struct PlumberAnswerData {
  int mode = 0;
  int level = 0;
  std::vector<PlumberAnswerPath> pathList;
};

/// A level as it is shipped: the texts of its board and of its answer.
struct PlumberData {
  std::string levelData;
  std::string answerData;
};

/// What a `PlumberData` holds. Either part may have been left empty.
struct PlumberLevel {
  std::optional<PlumberLevelData> board;
  std::optional<PlumberAnswerData> answer;
};

/// Reads a shipped level. Gives nothing, after logging why, when the text is malformed, its board
/// lacks a source or an end, or a route of its answer passes through a cell with no pipe. The log
/// line names the level by `name`, when there is one. The mode and level of the records are left
/// at 0.
std::optional<PlumberLevel> ParsePlumberLevel(std::string_view text, std::string_view name = {});

/// Read one part, as the editor saves it. They give nothing for an empty text or, after logging
/// why, a malformed one. A board that is not finished yet is accepted.
std::optional<PlumberLevelData> ParseLevelDataFromJson(std::string_view text);
std::optional<PlumberAnswerData> ParseLevelAnswerFromJson(std::string_view text);

std::string ToText(const PlumberLevelData& level);
std::string ToText(const PlumberAnswerData& answer);
std::string ToText(const PlumberData& data);

}  // namespace cabinet::plumber
