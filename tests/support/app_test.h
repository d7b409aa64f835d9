#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "driver/driver.h"
#include "support/log_capture.h"

namespace cabinet::test {

/// A test of the real app, by touch. Set any preferences first, then `Launch`. It fails when the
/// app logs a warning or an error, unless the test has cleared `log.problems`.
class AppTest : public testing::Test {
 protected:
  /// Starts the app on a new save, and waits until the splash has gone.
  Driver& Launch(DriverOptions options = {}) {
    options.quickStart = true;
    driver.emplace(std::move(options)).SkipSplash();
    return *driver;
  }

  void TearDown() override {
    driver.reset();
    EXPECT_EQ(log.problems, std::vector<std::string>());
  }

  LogCapture log;
  std::optional<Driver> driver;
};

}  // namespace cabinet::test
