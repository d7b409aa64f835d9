#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry/point.h"

namespace cabinet::ignis {

enum class IgnisMovementType { NONE, PING_PONG, SCALE };
enum class IgnisTransformControllerType { MOVE, SCALE, ROTATE };

struct IgnisMovementData {
  IgnisMovementType movementType{};
  /// Seconds, one way.
  double time = 0;
  double distance = 0, angle = 0, endScale = 0;
};

/// A figure of lines. Its nodes, and its edges between their ids, are parallel lists.
struct IgnisShapeData {
  int id = 0;
  std::vector<int> nodesId;
  std::vector<double> nodesPosX, nodesPosY;
  std::vector<int> edgesNode1, edgesNode2;
  geo::Point localPos{};
  double rotation = 0, scale = 0;
  bool generatorFlame = false, secondaryLine = false;
  IgnisMovementData movementData;
  bool nonFlammable = false;
};

struct IgnisHintData {
  geo::Point localPosition{};
  int id = 0, parentShapeId = 0;
  double radius = 0;
  int condition = 0;
  double waitingDuration = 0, startTime = 0, endTime = 0;
  bool fixScale = false;
};

struct IgnisShapeTransformControllerData {
  geo::Point position{};
  int shapeId = 0;
  IgnisTransformControllerType type{};
  double requiredScale = 0, requiredRotation = 0;
  geo::Point requiredPos{};
};

struct IgnisLevelData {
  int numberOfFires = 0;
  std::vector<IgnisShapeData> shapes;
  std::vector<IgnisHintData> hints;
  std::vector<IgnisShapeTransformControllerData> shapeTransformControllers;
};

/// Gives nothing, after logging why, when the text is not a level. Only "shapes" must be there.
std::optional<IgnisLevelData> ParseIgnisLevel(std::string_view text);

}  // namespace cabinet::ignis
