/*
 * Turns level text into a LevelData and back, and rebuilds the answer's paths from the cells.
 * ParseLevel reads the members, then CheckBoard requires a full board in index order, whose paths
 * have no gap or repeat and move one step at a time. A level that passes can therefore be indexed
 * by cell. ToText writes the lists as strings of JSON text, the form that ReadList takes.
 */
#include "games/colourfill/rules/level_data.h"

#include <map>

#include "platform/base/json.h"
#include "platform/base/strings.h"

namespace cabinet::colorfill {
namespace {

int ReadSide(const Json& json, std::string_view member) {
  // A side may be a number or a text that holds one, which is what ToText writes.
  if (json[member].GetKind() != Json::Kind::TEXT) return json.Get<int>(member);
  const auto side = ParseNumber<int>(json.Get<std::string>(member));
  Require(side.has_value(), "\"{}\" is not a number", member);
  return *side;
}

/// A list is a string that holds JSON text.
template <class T>
LevelList<T> ReadList(const Json& json, std::string_view member, T (*read)(const Json&)) {
  // A missing member stays distinct from an empty list, so that ToText can leave it out again.
  if (!json.Find(member)) return std::nullopt;
  return Json::Parse(json.Get<std::string>(member)).AsList(read);
}

int ReadIndex(const Json& json) { return json.As<int>(); }
Grid ReadGrid(const Json& json) {
  return {json.Get<int>("idx"), json.Get<ColorType>("colorType"), json.Get<int>("pt")};
}
Arrow ReadArrow(const Json& json) { return {json.Get<int>("idx"), json.Get<ArrowType>("dir")}; }
ColorFillGuideStruct ReadGuide(const Json& json) {
  return {json.Get<ColorType>("guideColor"), json.Get<std::string>("guideTranslation")};
}

// Must stand ahead of WriteList: an int has no namespace of its own through which the template
// could find an overload declared later.
Json ToJson(int index) { return index; }
Json ToJson(const Grid& grid) {
  return Json::Object({{"idx", grid.idx}, {"colorType", grid.colorType}, {"pt", grid.pt}});
}
Json ToJson(const Arrow& arrow) { return Json::Object({{"idx", arrow.idx}, {"dir", arrow.dir}}); }
Json ToJson(const ColorFillGuideStruct& step) {
  return Json::Object(
      {{"guideColor", step.guideColor}, {"guideTranslation", step.guideTranslation}});
}

template <class T>
void WriteList(Json& json, std::string_view member, const LevelList<T>& list) {
  if (!list) return;
  Json array = Json::Array();
  for (const T& entry : *list) array.Push(ToJson(entry));
  json.Set(member, array.Dump());
}

void CheckBoard(const LevelData& level) {
  // Checked first, because Place divides by maxCol.
  Require(level.maxCol > 0 && level.maxRow > 0, "the board is {} by {}", level.maxCol,
          level.maxRow);
  // The product is taken in 64 bits, as a board of 65536 by 65536 would overflow an int.
  Require(std::ssize(level.lstGridData) == std::int64_t{level.maxCol} * level.maxRow,
          "{} cells do not make a board of {} by {}", level.lstGridData.size(), level.maxCol,
          level.maxRow);
  for (int index = 0; const Grid& grid : level.lstGridData) {
    Require(grid.idx == index++, "cell {} is out of order", grid.idx);
  }
  for (const auto& [color, path] : level.Answer()) {
    for (std::size_t i = 1; i < path.size(); ++i) {
      Require(StepsBetween(level.Place(path[i - 1]), level.Place(path[i])) == 1,
              "the {} path jumps to cell {}", color, path[i]);
    }
  }
}

}  // namespace

std::optional<ArrowType> LevelData::ArrowAt(int index) const {
  std::optional<ArrowType> found;
  for (const Arrow& arrow : Listed(lstArrowList)) {
    if (arrow.idx == index) found = arrow.dir;
  }
  return found;
}

OrderedMap<ColorType, CellPath> LevelData::Answer() const {
  // The multimap sorts a colour's cells by place, and keeps repeats so that the check below can
  // see them.
  OrderedMap<ColorType, std::multimap<int, int>> cellsByPlace;
  for (const auto& [idx, color, pt] : lstGridData) {
    if (color == ColorType::NONE) {
      // A blocked cell replaces the one before it and counts as place 0, so its own pt is never
      // checked.
      cellsByPlace[color] = {{0, idx}};
    } else {
      cellsByPlace[color].emplace(pt, idx);
    }
  }
  OrderedMap<ColorType, CellPath> answer;
  for (const auto& [color, cells] : cellsByPlace) {
    CellPath& path = answer[color];
    for (const auto& [pt, idx] : cells) {
      // A cell's place must equal the number of cells before it. Places 0, 1, 1 fail at the third
      // cell, where 2 is due, and 0, 2 fail at the second, where 1 is due.
      Require(pt == std::ssize(path), "the {} path has a gap or a repeat at cell {}", color, idx);
      path.push_back(idx);
    }
  }
  return answer;
}

std::optional<LevelData> ParseLevel(std::string_view text) {
  return ReadJson(text, "@ColorFillLoadTool bad level", [](const Json& json) {
    // Missing gridData becomes an empty list, which the cell count in CheckBoard rejects.
    const LevelData level{
        .maxCol = ReadSide(json, "maxCol"),
        .maxRow = ReadSide(json, "maxRow"),
        .lstGridData = ReadList(json, "gridData", ReadGrid).value_or(std::vector<Grid>()),
        .lstUnusePoint = ReadList(json, "lockData", ReadIndex),
        .lstKeys = ReadList(json, "keys", ReadIndex),
        .lstLocks = ReadList(json, "Locks", ReadIndex),
        .lstArrowList = ReadList(json, "arrow", ReadArrow),
        .lstLimitNumList = ReadList(json, "Nums", ReadIndex),
        .lstGuide = ReadList(json, "lstGuide", ReadGuide),
    };
    CheckBoard(level);
    return level;
  });
}

std::string ToText(const LevelData& level) {
  // The names shift here: classId takes level, and the text's own level takes stage. ParseLevel
  // reads neither back.
  Json json = Json::Object({{"classId", std::to_string(level.level)},
                            {"level", std::to_string(level.stage)},
                            {"maxCol", std::to_string(level.maxCol)},
                            {"maxRow", std::to_string(level.maxRow)}});
  // The type is spelled out because a plain vector has to be converted to a LevelList, and
  // template deduction does not look through conversions.
  WriteList<Grid>(json, "gridData", level.lstGridData);
  WriteList(json, "lockData", level.lstUnusePoint);
  WriteList(json, "keys", level.lstKeys);
  WriteList(json, "Locks", level.lstLocks);
  WriteList(json, "arrow", level.lstArrowList);
  WriteList(json, "Nums", level.lstLimitNumList);
  WriteList(json, "lstGuide", level.lstGuide);
  return json.Dump();
}

}  // namespace cabinet::colorfill
