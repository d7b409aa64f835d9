/*
 * Converts levels between text and records, checking them on the way in. A shipped text wraps a
 * board text and an answer text, and each of those wraps its own list as text again, so reading
 * parses layer by layer and writing dumps from the inside out. The shipped reader and the editor's
 * readers share ReadBoard and ReadAnswer; only the shipped one also demands a source and an end
 * and compares the routes with the board.
 */
#include "games/pipes/plumber/rules/plumber_level.h"

#include <algorithm>
#include <map>

#include "platform/base/json.h"
#include "platform/base/strings.h"

namespace cabinet::plumber {
namespace {

constexpr std::string_view BAD_LEVEL = "@PlumberLoadTool bad level";

// A missing key means 0. Only 0, 90, 180 and 270 pass, the range that the quarter-turn arithmetic
// of HasExit relies on.
int ReadRotation(const Json& json, std::string_view key) {
  const int rotation = json.Get(key, 0);
  Require(rotation >= 0 && rotation < 360 && rotation % 90 == 0, "a pipe can't stand at {} degrees",
          rotation);
  return rotation;
}

// Takes the side as a number or as text, which is how ToText writes it. Text that isn't a number
// becomes 0 and fails the range check.
int ReadSide(const Json& json) {
  const int side = json.GetKind() == Json::Kind::TEXT
                       ? ParseNumber<int>(json.As<std::string>()).value_or(0)
                       : json.As<int>();
  Require(side > 0 && side <= PlumberDefine::MAX_SIDE, "a board's side can't be {}", json.Dump());
  return side;
}

// On a board of side 4 the cells run from 0 to 15. Two pipes may share a cell only if both are
// STRAIGHT or both are KNEED, so two TMODE pipes, or one STRAIGHT with one KNEED, are refused.
void CheckCells(const PlumberLevelData& level) {
  std::map<int, std::vector<PipeType>> cells;
  for (const PipeData& pipe : level.pipeList) {
    Require(pipe.index >= 0 && pipe.index < level.mapLength * level.mapLength,
            "cell {} is off the board", pipe.index);
    Require(pipe.pipetype != PipeType::DEFAULT, "the pipe in cell {} has no kind", pipe.index);
    cells[pipe.index].push_back(pipe.pipetype);
  }
  // Sharing can be judged only after the whole list is read, since a cell's two pipes need not be
  // neighbours in it.
  for (const auto& [cell, kinds] : cells) {
    const bool isPair = kinds.size() == 2 && kinds[0] == kinds[1] &&
                        (kinds[0] == PipeType::STRAIGHT || kinds[0] == PipeType::KNEED);
    Require(kinds.size() == 1 || isPair, "the pipes in cell {} can't share it", cell);
  }
}

PlumberLevelData ReadBoard(const Json& json) {
  // The mode and level in the text are not read; PlumberLoadTool fills them in from the place it
  // was asked for.
  PlumberLevelData level{.mapLength = ReadSide(json["mapLength"])};
  const Json pipes = Json::Parse(json.Get<std::string>("pipeList"));
  for (const Json& pipe : pipes.Items()) {
    level.pipeList.push_back({pipe.Get("index", 0), pipe.Get("pipetype", PipeType::DEFAULT),
                              pipe.Get("pipecolor", PipeColor::WHITE),
                              ReadRotation(pipe, "defaultRotation")});
  }
  CheckCells(level);
  return level;
}

/// The hint turns each pipe of a route: a route must keep to the pipes of the board.
void CheckRoutes(const PlumberLevelData& board, const PlumberAnswerData& answer) {
  for (const auto& [nodes] : answer.pathList) {
    for (const auto& [position, rotation] : nodes) {
      Require(std::ranges::count(board.pipeList, position, &PipeData::index) > 0,
              "a route passes through cell {}, which holds no pipe", position);
    }
  }
}

PlumberAnswerData ReadAnswer(const Json& json) {
  PlumberAnswerData answer;
  // A missing list counts as an answer with no routes.
  const Json paths = Json::Parse(json.Get<std::string>("pathList", "[]"));
  for (const Json& path : paths.Items()) {
    Route route;
    for (const Json& node : path["nodes"].Items()) {
      route.push_back({node.Get("position", 0), ReadRotation(node, "rotation")});
    }
    // PlumberModel::InitAnswer takes the first and last node of each route, so none may be empty.
    Require(!route.empty(), "a route is empty");
    answer.pathList.push_back({std::move(route)});
  }
  return answer;
}

}  // namespace

std::optional<PlumberLevel> ParsePlumberLevel(std::string_view text, std::string_view name) {
  const std::string what = name.empty() ? std::string(BAD_LEVEL) : Format("{} {}", BAD_LEVEL, name);
  return ReadJson(text, what, [](const Json& json) {
    const PlumberData data{json.Get<std::string>("levelData", ""),
                           json.Get<std::string>("answerData", "")};
    PlumberLevel level;
    // An empty text leaves the board unset without failing the read, and PlumberInit tells the two
    // apart.
    if (!data.levelData.empty()) {
      level.board = ReadBoard(Json::Parse(data.levelData));
      // This check stays out of ReadBoard so that the editor can reopen a board that has no source
      // or end yet.
      for (PipeType needed : {PipeType::START, PipeType::END}) {
        Require(std::ranges::count(level.board->pipeList, needed, &PipeData::pipetype) > 0,
                "the board has no {}", needed);
      }
    }
    if (!data.answerData.empty()) level.answer = ReadAnswer(Json::Parse(data.answerData));
    if (level.board && level.answer) CheckRoutes(*level.board, *level.answer);
    return level;
  });
}

std::optional<PlumberLevelData> ParseLevelDataFromJson(std::string_view text) {
  // Nothing is logged for an empty text, which is also what PlumberLoadTool passes for a file it
  // could not read.
  if (text.empty()) return std::nullopt;
  return ReadJson(text, BAD_LEVEL, ReadBoard);
}

std::optional<PlumberAnswerData> ParseLevelAnswerFromJson(std::string_view text) {
  if (text.empty()) return std::nullopt;
  return ReadJson(text, "@PlumberLoadTool bad answer", ReadAnswer);
}

std::string ToText(const PlumberLevelData& level) {
  Json pipes = Json::Array();
  for (const PipeData& pipe : level.pipeList) {
    pipes.Push(Json::Object({{"index", pipe.index},
                             {"pipetype", pipe.pipetype},
                             {"pipecolor", pipe.pipecolor},
                             {"defaultRotation", pipe.defaultRotation}}));
  }
  // The pipes are dumped to a string before they go in, to match the second parse in ReadBoard.
  return Json::Object({{"mapLength", std::to_string(level.mapLength)},
                       {"level", std::to_string(level.level)},
                       {"mode", std::to_string(level.mode)},
                       {"pipeList", pipes.Dump()}})
      .Dump();
}

std::string ToText(const PlumberAnswerData& answer) {
  Json paths = Json::Array();
  for (const PlumberAnswerPath& path : answer.pathList) {
    Json nodes = Json::Array();
    for (const auto& [position, rotation] : path.nodes) {
      nodes.Push(Json::Object({{"position", position}, {"rotation", rotation}}));
    }
    // Nodes stay a plain array inside their path; only the whole path list becomes a string.
    paths.Push(Json::Object({{"nodes", nodes}}));
  }
  return Json::Object({{"pathList", paths.Dump()}}).Dump();
}

std::string ToText(const PlumberData& data) {
  return Json::Object({{"levelData", data.levelData}, {"answerData", data.answerData}}).Dump();
}

}  // namespace cabinet::plumber
