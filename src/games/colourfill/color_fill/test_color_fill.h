#pragma once

namespace cabinet::colorfill {

/// A place for trying things out by hand. Nothing uses it.
class TestColorFill {
 public:
  TestColorFill() = default;
};

}  // namespace cabinet::colorfill
