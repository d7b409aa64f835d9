/*
 * Turns the JSON text of a level into plain structs, working from the root object down.
 * ParseIgnisLevel hands the root to a lambda, which has one small reader build the entries of each
 * list, and these readers share ReadPoint for coordinates. An absent field takes the default
 * beside its key, while a failed Require rejects the whole level and not just the one entry.
 */
#include "games/shapes/ignis/rules/ignis_level.h"

#include "platform/base/json.h"

namespace cabinet::ignis {
namespace {

// A missing point and a missing coordinate both read as 0, so an object with only x = 3 gives (3,
// 0), and the caller cannot tell an absent point from the origin.
geo::Point ReadPoint(const Json& owner, std::string_view key) {
  const Json* point = owner.Find(key);
  return point ? geo::Point(point->Get("x", 0.0), point->Get("y", 0.0)) : geo::Point();
}

IgnisMovementData ReadMovement(const Json& json) {
  return {json.Get("movementType", IgnisMovementType::NONE), json.Get("time", 0.0),
          json.Get("distance", 0.0), json.Get("angle", 0.0), json.Get("endScale", 0.0)};
}

IgnisShapeData ReadShape(const Json& json) {
  const Json* movement = json.Find("movementData");
  // Values go to fields by position, so this order must stay that of the declaration of
  // IgnisShapeData.
  IgnisShapeData shape{json.Get("id", 0),
                       json.Get("nodesId", std::vector<int>()),
                       json.Get("nodesPosX", std::vector<double>()),
                       json.Get("nodesPosY", std::vector<double>()),
                       json.Get("edgesNode1", std::vector<int>()),
                       json.Get("edgesNode2", std::vector<int>()),
                       ReadPoint(json, "localPos"),
                       json.Get("rotation", 0.0),
                       json.Get("scale", 0.0),
                       json.Get("generatorFlame", false),
                       json.Get("secondaryLine", false),
                       movement ? ReadMovement(*movement) : IgnisMovementData(),
                       json.Get("nonFlammable", false)};
  // Node i is spread over three lists and edge i over two, so one index must be good for all of
  // them. Two ids with a single x fail here.
  const std::size_t nodes = shape.nodesId.size();
  Require(shape.nodesPosX.size() == nodes && shape.nodesPosY.size() == nodes &&
              shape.edgesNode1.size() == shape.edgesNode2.size(),
          "the lists of shape {} differ in length", shape.id);
  return shape;
}

IgnisHintData ReadHint(const Json& json) {
  return {
      ReadPoint(json, "localPosition"), json.Get("id", 0),        json.Get("parentShapeId", 0),
      json.Get("radius", 0.0),          json.Get("condition", 0), json.Get("waitingDuration", 0.0),
      json.Get("startTime", 0.0),       json.Get("endTime", 0.0), json.Get("fixScale", false)};
}

IgnisShapeTransformControllerData ReadController(const Json& json) {
  return {ReadPoint(json, "position"),
          json.Get("shapeId", 0),
          json.Get("type", IgnisTransformControllerType::MOVE),
          json.Get("requiredScale", 0.0),
          json.Get("requiredRotation", 0.0),
          ReadPoint(json, "requiredPos")};
}

}  // namespace

std::optional<IgnisLevelData> ParseIgnisLevel(std::string_view text) {
  return ReadJson(text, "@IgnisManager bad level", [](const Json& json) {
    // GetList lets a list be absent, as the hints may be, so the presence of this one is tested by
    // itself. An empty list passes.
    Require(json.Find("shapes"), "it has no shapes");
    return IgnisLevelData{json.Get("numberOfFires", 0), json.GetList("shapes", ReadShape),
                          json.GetList("hints", ReadHint),
                          json.GetList("shapeTransformControllers", ReadController)};
  });
}

}  // namespace cabinet::ignis
