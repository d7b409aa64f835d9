/*
 * Starts the app on a folder whose prefs file holds plain text instead of a store, confirms the
 * notice this brings up, then relaunches twice to see that it stays away.
 */
#include "platform/base/files.h"
#include "platform/host/prefs.h"
#include "support/app_test.h"
#include "support/temp_folder.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using SetAsideSave = test::AppTest;

TEST_F(SetAsideSave, IsToldOfOnceTheSplashHasGoneAndNeverAgain) {
  const test::TempFolder folder;
  ASSERT_TRUE(WriteFile(folder.Path() / "prefs.db", "not a store, but dear to someone"));
  DriverOptions options;
  options.dataFolder = folder.Path();
  Driver& app = Launch(options);
  // Drops whatever the launch itself logged, so that only later problems stay listed.
  log.problems.clear();
  ASSERT_TRUE(WindowManager::IsOpened(WindowId::CONFIRM));
  EXPECT_EQ(app.Get("txtContent").Text(),
            "Your save could not be read in full. Entries recovered: 0. The damaged file is kept "
            "beside the new one.");

  app.Tap("btnConfirm");
  app.Wait(0.5f);
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::CONFIRM));
  for (int launch = 0; launch < 2; ++launch) {
    app.Relaunch();
    app.SkipSplash();
    EXPECT_FALSE(WindowManager::IsOpened(WindowId::CONFIRM));
  }
  // The key has to be gone from the prefs as well, not merely passed over by the two launches.
  EXPECT_FALSE(host::Prefs::inst().HasKey(host::Prefs::SET_ASIDE_KEY));
}

}  // namespace
}  // namespace cabinet
