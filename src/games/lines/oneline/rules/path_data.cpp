/*
 * Reads a level from JSON, writes it back and edits its points and links. Links are kept by kind,
 * each kind mapping a point to the points it leads to, and LINK_MEMBERS lets the same loop serve
 * every kind. Loading reads the points first and checks the references afterwards. The editing
 * methods rely on each point having a list in every kind, even an empty one, which both ReadPoint
 * and AddPoint provide.
 */
#include "games/lines/oneline/rules/path_data.h"

#include <algorithm>
#include <cmath>

#include "platform/base/json.h"
#include "platform/base/strings.h"

namespace cabinet::oneline {
namespace {

struct LinkMember {
  const char* name;
  PathData::Links PathData::*links;
  bool isRequired;
};

// Reading, writing, checking and removing all loop over this table, so a kind that is not listed
// here would be skipped by them. Members that are not required read as empty when absent.
constexpr LinkMember LINK_MEMBERS[] = {
    {"link", &PathData::dicPointLink, true},
    {"doubleLink", &PathData::dicDoublePointLink, true},
    {"arrowLink", &PathData::dicArrowPointLink, true},
    {"dynamicArrowLink", &PathData::dicDynamicArrowPointLink, false},
    {"doubleArrowLink", &PathData::dicDoublicArrowPointLink, false}};

/// Far beyond any screen, and small enough that no sum or product overflows.
constexpr float MAX_COORDINATE = 1000;

// "3,5" becomes {3, 5}. ReadPoint handles empty text itself and does not call this for it.
std::vector<int> ReadIndexes(std::string_view text) {
  std::vector<int> indexes;
  for (std::string_view piece : Split(text, ',')) {
    const auto index = ParseNumber<int>(piece);
    Require(index.has_value(), "\"{}\" is not a point index", piece);
    indexes.push_back(*index);
  }
  return indexes;
}

std::string WriteIndexes(const std::vector<int>& indexes) {
  std::string text;
  for (int index : indexes) text += (text.empty() ? "" : ",") + std::to_string(index);
  return text;
}

float ReadCoordinate(const Json& point, const char* axis) {
  // A whole number such as 2 is refused where 2.0 is accepted. WriteCoordinate yields a
  // floating-point value for this reason too.
  Require(point[axis].GetKind() == Json::Kind::REAL, "\"{}\" needs a decimal point", axis);
  const float value = point.Get<float>(axis);
  Require(std::abs(value) <= MAX_COORDINATE, "\"{}\" is out of range", axis);
  return value;
}

// Adding zero turns -0.0 into 0.0.
Json WriteCoordinate(float value) { return std::round(value * 1000.0) / 1000 + 0.0; }

void ReadPoint(const Json& point, PathData& data) {
  const int index = point.Get<int>("index");
  Require(index >= 0, "point index {} is negative", index);
  // Without this a second entry would silently replace the first one's position and links.
  Require(!data.dicPointPos.Contains(index), "point {} is listed twice", index);
  data.dicPointPos[index] = {ReadCoordinate(point, "x"), ReadCoordinate(point, "y"),
                             ReadCoordinate(point, "z")};
  for (const auto& [name, links, isRequired] : LINK_MEMBERS) {
    const auto text = isRequired ? point.Get<std::string>(name) : point.Get<std::string>(name, "");
    (data.*links)[index] = text.empty() ? std::vector<int>() : ReadIndexes(text);
  }
}

// Needs all points to be read, because a link may name a point that is listed later.
void CheckReferences(const PathData& data) {
  const auto requirePoints = [&](const std::vector<int>& indexes) {
    for (int index : indexes) Require(data.dicPointPos.Contains(index), "no point {}", index);
  };
  for (const LinkMember& member : LINK_MEMBERS) {
    for (const auto& [index, ends] : data.*member.links) requirePoints(ends);
  }
  if (data.lstResultPath) requirePoints(*data.lstResultPath);
  requirePoints(data.lstTransferPoint);
  Require(data.lstTransferPoint.empty() || data.lstTransferPoint.size() == 2,
          "transfer points come as one pair");
}

void AddLink(PathData::Links& links, int owner, int end) {
  // An unknown owner is ignored, and an end already listed is not added twice.
  auto* ends = links.Find(owner);
  if (ends && std::ranges::count(*ends, end) == 0) ends->push_back(end);
}

/// Removes the first occurrence, and tells whether there was one.
bool RemoveFirst(std::vector<int>& list, int value) {
  const auto found = std::ranges::find(list, value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

}  // namespace

bool PathData::ParseFromJson(std::string_view text) {
  auto read = ReadJson(text, "@PathData bad level", [&](const Json& json) {
    // Works on a copy, so a level that fails to load leaves this object as it was.
    PathData data = *this;
    data.ClearAllPoint();
    if (json.Find("result")) {
      data.lstResultPath = ReadIndexes(json.Get<std::string>("result"));
    } else {
      // A missing answer is only logged; the level still loads.
      Log::Error("no result in oneline.");
    }
    for (const Json& point : json["points"].Items()) ReadPoint(point, data);
    if (json.Find("transferPoints")) {
      // The pair is a JSON array inside a string, such as "[2,7]", and so is parsed a second time.
      // ParseToJson writes it the same way.
      data.lstTransferPoint =
          Json::Parse(json.Get<std::string>("transferPoints")).As<std::vector<int>>();
    }
    CheckReferences(data);
    return data;
  });
  if (read) *this = std::move(*read);
  return read.has_value();
}

std::string PathData::ParseToJson(const std::vector<int>& result) {
  std::vector<int> indexes = dicPointPos.Keys();
  // Gives the points a fixed order in the output, whatever order the map holds them in.
  std::ranges::sort(indexes);

  Json points = Json::Array();
  for (int index : indexes) {
    const Vec3 position = dicPointPos[index];
    Json point = Json::Object({{"index", index},
                               {"x", WriteCoordinate(position.x)},
                               {"y", WriteCoordinate(position.y)},
                               {"z", WriteCoordinate(position.z)}});
    for (const LinkMember& member : LINK_MEMBERS) {
      std::vector<int>& ends = (this->*member.links)[index];
      // Sorts this object's own lists, not copies, so it also changes the order in which
      // BuildEdges later lists the edges.
      std::ranges::sort(ends);
      point.Set(member.name, WriteIndexes(ends));
    }
    points.Push(std::move(point));
  }
  return Json::Object({{"result", WriteIndexes(result)},
                       {"points", std::move(points)},
                       {"transferPoints", Json(lstTransferPoint).Dump()}})
      .Dump();
}

// Takes the smallest free index: with points 0, 1 and 3 the new one is 2. The empty lists are
// needed because AddLink ignores a point that has none.
int PathData::AddPoint(Vec2 position) {
  int index = 0;
  while (dicPointPos.Contains(index)) ++index;
  dicPointPos[index] = {position, 0};
  for (const LinkMember& member : LINK_MEMBERS) (this->*member.links).Set(index, {});
  return index;
}

void PathData::RemovePoint(int index) {
  dicPointPos.Remove(index);
  for (const LinkMember& member : LINK_MEMBERS) {
    (this->*member.links).Remove(index);
    // The point's own lists are gone by now; this takes it out of the lists of the others. The
    // remaining points keep their indexes.
    for (auto& [owner, ends] : this->*member.links) RemoveFirst(ends, index);
  }
  RemoveFirst(lstTransferPoint, index);
}

void PathData::SetTransfer(int index) {
  // Works as a toggle. While editing, the list may hold more or fewer than two points, and
  // TransferPartner then finds no partner.
  if (!RemoveFirst(lstTransferPoint, index)) lstTransferPoint.push_back(index);
}

// Stored under the smaller index, so LinkPoint(5, 2) and LinkPoint(2, 5) are the same link.
// Edge::Joins depends on this order.
void PathData::LinkPoint(int a, int b) { AddLink(dicPointLink, std::min(a, b), std::max(a, b)); }

void PathData::DoubleLinkPoint(int a, int b) {
  AddLink(dicDoublePointLink, std::min(a, b), std::max(a, b));
}

// The order of the arguments is the arrow's direction, so the indexes are not sorted here.
void PathData::ArrowLinkPoint(int start, int end) { AddLink(dicArrowPointLink, start, end); }

void PathData::DynamicArrowLinkPoint(int start, int end) {
  AddLink(dicDynamicArrowPointLink, start, end);
}

void PathData::DoubleArrowLinkPoint(int start, int end) {
  AddLink(dicDoublicArrowPointLink, start, end);
}

void PathData::RemoveLink(int start, int end, bool reverse) {
  for (const LinkMember& member : LINK_MEMBERS) {
    if (auto* ends = (this->*member.links).Find(start)) RemoveFirst(*ends, end);
  }
  // An undirected link between 2 and 5 is stored under 2, so RemoveLink(5, 2, true) finds it only
  // in this second call. Passing false ends the recursion.
  if (reverse) RemoveLink(end, start, false);
}

void PathData::ClearAllPoint() {
  dicPointPos.clear();
  for (const LinkMember& member : LINK_MEMBERS) (this->*member.links).clear();
}

bool PathData::IsTransferPos(int index) const {
  return std::ranges::count(lstTransferPoint, index) > 0;
}

bool PathData::IsDynamicPos(int index) const {
  const auto* ends = dicDynamicArrowPointLink.Find(index);
  // The list must be checked for content, as points without dynamic arrows have an empty one.
  return ends && !ends->empty();
}

std::optional<int> PathData::TransferPartner(int index) const {
  if (lstTransferPoint.size() != 2 || !IsTransferPos(index)) return std::nullopt;
  // With the pair {4, 9}, 4 gives 9 and 9 gives 4.
  return lstTransferPoint[index == lstTransferPoint[0] ? 1 : 0];
}

int PathData::AnswerLength() const {
  return lstResultPath ? static_cast<int>(lstResultPath->size()) : 0;
}

}  // namespace cabinet::oneline
