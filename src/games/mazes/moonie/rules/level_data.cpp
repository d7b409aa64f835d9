/*
 * Converts levels and paint colours between their stored text and the types the game uses, and
 * answers basic questions about a grid. FromJson lets ReadGrid check the cells before
 * RequireWalkable checks the stored path against them, so a level it returns has a closed outer
 * wall and one start cell. ToJson writes the same layout back but checks nothing.
 */
#include "games/mazes/moonie/rules/level_data.h"

#include "platform/base/json.h"
#include "platform/base/strings.h"

namespace cabinet::moonie {
namespace {

// The last number is the width and the rest are cells: 1,1,1,1,9,1,1,1,1,3 is a 3 by 3 level with
// its start in the middle.
MoonieLevelData ReadGrid(std::vector<int> values) {
  Require(!values.empty(), "the grid is empty");
  MoonieLevelData data{.width = values.back()};
  values.pop_back();
  for (int value : values) {
    const auto type = EnumFromInt<LatticeType>(value);
    Require(type.has_value(), "{} is no kind of cell", value);
    data.levelData.push_back(*type);
  }
  // Checked before the remainder below, which would otherwise divide by a zero width. Height()
  // rounds down, so 13 cells of width 4 pass here as 3 rows and fail there.
  for (int side : {data.width, data.Height()}) {
    Require(side >= data.MIN_SIDE && side <= data.MAX_SIDE, "a side of {} cells", side);
  }
  Require(values.size() % data.width == 0, "the last row is short");
  Require(std::ranges::count(data.levelData, LatticeType::PLAYER_POS) == 1,
          "there must be one start cell");
  // Slides stop only at a wall and do no bounds check, so a gap in the ring would let the ball run
  // off the grid.
  for (Cell cell : data.Cells()) {
    Require(data.IsInner(cell) || !data.IsFloor(cell), "the outer wall has a gap");
  }
  return data;
}

void RequireWalkable(const MoonieLevelData& data) {
  const Path& path = data.pathInfo;
  Require(path.empty() || path.front() == data.Start(), "the path does not begin at the start");
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Cell from = path[i - 1], to = path[i];
    // IsInner comes first because IsFloor would index outside the list for a cell off the grid.
    Require(data.IsInner(to) && data.IsFloor(to) &&
                std::abs(to.X - from.X) + std::abs(to.Y - from.Y) == 1,
            "step {} of the path is not to neighbouring floor", i);
  }
}

std::optional<Color> ParseColor(std::string_view line) {
  const auto fields = Split(line, ',');
  if (fields.size() < 5) return std::nullopt;
  float channels[4];
  for (int i = 0; i < 4; ++i) {
    const auto value = ParseNumber<int>(fields[i + 1]);
    if (!value) return std::nullopt;
    // Keeps the low eight bits, so 255 gives 1.0 but 256 wraps round to 0. The leading number of
    // the line is never read.
    channels[i] = (*value & 255) / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

MoonieLevelData MoonieLevelData::Solid(int width, int height) {
  return {std::vector(width * height, LatticeType::NO_WALK), width};
}

std::optional<MoonieLevelData> MoonieLevelData::FromJson(std::string_view text) {
  return ReadJson(text, "@MoonieLevelData bad level", [](const Json& json) {
    MoonieLevelData data = ReadGrid(json.Get<std::vector<int>>("levelData"));
    data.hintType = json.Get("hintType", data.hintType);
    if (const Json* path = json.Find("pathInfo")) {
      for (const Json& step : path->Items()) {
        data.pathInfo.push_back({step.Get<int>("X"), step.Get<int>("Y")});
      }
    }
    RequireWalkable(data);
    return data;
  });
}

std::string MoonieLevelData::ToJson() const {
  Json path = Json::Array();
  for (Cell cell : pathInfo) path.Push(Json::Object({{"X", cell.X}, {"Y", cell.Y}}));
  // The width goes in as the last element, where ReadGrid takes it off again.
  return Json::Object({{"levelData", Json(levelData).Push(width)},
                       {"pathInfo", path},
                       {"hintType", hintType}})
      .Dump();
}

// The order differs from that of `levelData`, which runs row by row, so a position in this list is
// no index into it. Start() and the path search depend on this order.
std::vector<Cell> MoonieLevelData::Cells() const {
  std::vector<Cell> cells;
  cells.reserve(levelData.size());
  for (int x = 0, height = Height(); x < width; ++x) {
    for (int y = 0; y < height; ++y) cells.push_back({x, y});
  }
  return cells;
}

std::optional<Cell> MoonieLevelData::Start() const {
  std::optional<Cell> start;
  for (Cell cell : Cells()) {
    if (At(cell) == LatticeType::PLAYER_POS) start = cell;
  }
  return start;
}

// One bad line rejects the whole table, while blank lines are skipped and colours beyond
// `BALL_COUNT` are kept.
std::optional<std::vector<Color>> ParseColorTable(std::string_view text) {
  std::vector<Color> colors;
  for (std::string_view line : Split(text, '\n')) {
    if (Trim(line).empty()) continue;
    const auto color = ParseColor(line);
    if (!color) {
      Log::Error("@MoonieManager bad colour \"{}\"", Trim(line));
      return std::nullopt;
    }
    colors.push_back(*color);
  }
  if (colors.size() >= BALL_COUNT) return colors;
  Log::Error("@MoonieManager the colour table has {} colours of {}", colors.size(), BALL_COUNT);
  return std::nullopt;
}

}  // namespace cabinet::moonie
