#pragma once

/// The fixed keys of the preference store. Flags are stored as 0 and 1, structured values as JSON
/// text. Fill a key's placeholders with `Format`, which writes an enumerator as its name.
namespace cabinet::PrefsDef {

// The player.
inline constexpr char UUID[] = "uuid";
inline constexpr char GOLD[] = "gold";
inline constexpr char PROMISED_COINS[] = "promisedCoins";
inline constexpr char TIPS_CNT[] = "tipsCnt";
inline constexpr char FREE_TIPS_USED_CNT[] = "freeTipsUsedCnt";
inline constexpr char GAME_THEME[] = "GameTheme";
inline constexpr char BETA_SETTLE_COIN[] = "BETA_SETTLE_COIN2";
inline constexpr char FIRST_AWAKE_TIME[] = "FirstAwakeTime";
inline constexpr char IS_SCORED[] = "isScored";
inline constexpr char USER_COUNTRY_CODE[] = "userCountryCode";

// Stage records, as JSON. The other games keep theirs under their enumerator's name.
inline constexpr char ONE_LINE[] = "oneLine";
inline constexpr char SUDOKU[] = "sudoku";
inline constexpr char COLOR_FILL[] = "colorFill";
inline constexpr char PLUMBER[] = "Plumber";
inline constexpr char MAZE_DASH[] = "MazeDash";
inline constexpr char TANGRAM[] = "Tangram";
inline constexpr char ESCAPE[] = "Escape";

// Progress through the catalogue.
inline constexpr char PASS_STAGE[] = "Pass{0}_{1}";          // game, mode
inline constexpr char GAME_MODE_UNLOCK[] = "unlock{0}_{1}";  // game, mode
inline constexpr char GAME_UNLOCK[] = "GameUnlock{0}";       // the game's number
inline constexpr char NEED_SHOW_GAME_OPEN[] = "NeedShowGameOpen";

// Where the player was last.
inline constexpr char LAST_MODE[] = "g{0}";  // game
inline constexpr char LAST_GAME[] = "gameName";
inline constexpr char LAST_PLAY_STAGE[] = "LAST_PLAY_STAGE";
inline constexpr char LAST_PLAY_GAME[] = "LAST_PLAY_GAME";
inline constexpr char LAST_PLAY_MODE[] = "LAST_PLAY_MODE";
inline constexpr char LAST_PLAY_COMPLETE[] = "lastPlayComplete";

// Migrations that run once.
inline constexpr char IS_PASS_STAGE_INIT[] = "IsPassStageInit";
inline constexpr char OLD_PLAYER_GAME_FREE_UNLOCK[] = "OldPlayerGameFreeUnlock";
inline constexpr char REPAIRED_RECORD_BUG_1_6_1_7781[] = "RepairedLevelBug1d6d1d7781";

// Days, rewards and missions.
inline constexpr char DAILY_DATA[] = "dailyData";
inline constexpr char CONSECUTIVE_DAY[] = "consecutiveDay";
inline constexpr char LAST_REWARD_TIME[] = "lastRewardTime";
inline constexpr char REWARD_DAY_COUNT[] = "rewardDayCount";
inline constexpr char ONLINE_REWARD_TIME[] = "onlineRewardTime";
inline constexpr char LB_LOGIN_RWD[] = "lbLoginRwd";
inline constexpr char IS_FIRST_ROULETTE_REWARD[] = "IsFirstRouletteReward";
inline constexpr char MISSION_INFO[] = "MissionInfo{0}";  // mission id
inline constexpr char ANY_MISSION_REWARD[] = "AnyMissionReward";

// Reminders.
inline constexpr char NOTI_DAILY_FREE_TIPS_CNT[] = "NotiDailyFreeTipsCnt";
inline constexpr char LAST_GET_FREE_TIPS_UTC[] = "LastGetFreeTipsUtc";
inline constexpr char OPEN_LOCAL_NOTIFICATION[] = "OpenLocalNotification";
inline constexpr char LAST_NOTI_NEW_GAME_UTC[] = "LastNotiNewGameUtc";

// What the shell has shown or offered.
inline constexpr char FIRST_OPEN_SHOP[] = "FirstOpenShop";
inline constexpr char SHOW_BRAIN_TIP[] = "ShowBrainTip";
inline constexpr char FINISH_VIDEO_TYPE[] = "FinishVideoType";
inline constexpr char GAME_THEME_OPEN_GAME_MODE[] = "GameThemeOpenGameMode";
inline constexpr char IGNORE_INSET_AD_FIRST_ENTER[] = "IgnoreInsetAdFirstEnter";
inline constexpr char AD_IMPORT_LINK[] = "AdImportLink";

// The games' own.
inline constexpr char SUDOKU_PALY_RECORD[] = "sudoku_play_record_{0}_{1}";  // two numbers
inline constexpr char SUDOKU_HAS_RUN_GUIDE[] = "sudoku_has_run_guide";
inline constexpr char SHOW_MAZE_DASH_FAIL_GUIDE[] = "ShowMazeDashFailGuide";
inline constexpr char SHOW_ONE_LINE_FAIL_GUIDE[] = "ShowOneLineFailGuide";
inline constexpr char SHOW_WEAVE_LINE_ERROR_GUIDE[] = "ShowWeaveLineErrorGuide";
inline constexpr char SHOW_ONE_LINE_CURVE_ERROR_GUIDE[] = "ShowOneLineCurveErrorGuide";

// Entries of the remote save, with no local value.
inline constexpr char LAST_AD_TO_TIPS_TIME[] = "lastAdToTipsTime";
inline constexpr char AD_TO_TIPS_CNT[] = "adToTipsCnt";

// Reserved: nothing reads or writes these.
inline constexpr char MUTE[] = "mute";
inline constexpr char LEVEL[] = "level";
inline constexpr char EXP[] = "exp";
inline constexpr char AD_KEY_SYMBLE[] = "AD_{0}_ONLY";
inline constexpr char BETA_USER[] = "BETA_USER_VERSION{0}";
inline constexpr char BETA_USER_PLUMBER[] = "BETA_USER_PLUMBER";
inline constexpr char BETA_VIDEO_POLICY[] = "BETA_VIDEO_POLICY";
inline constexpr char BETA_ROULETTE[] = "BetaRoulette";
inline constexpr char BETA_FINISH_ROULETTE[] = "BetaFinishRoulette";
inline constexpr char IS_ACHIEVEMENT_RECEIVED[] = "achievementReceived{0}";
inline constexpr char ACHIEVEMENT_PROGRESS[] = "achievementProgress{0}";
inline constexpr char ACHIEVEMENT_POINT[] = "achievementPoint";
inline constexpr char MAZE_DASH_IS_FIRST_ENTER[] = "MazeDashIsFirstEnter{0}_{1}";
inline constexpr char SHOW_LOGIN_TIP[] = "ShowLoginTip";
inline constexpr char SHOW_IGNIS_FAIL_GUIDE[] = "ShowIgnisFailGuide";
inline constexpr int AB_TEST_VERSION = 4;

}  // namespace cabinet::PrefsDef
