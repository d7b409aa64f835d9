#pragma once

namespace cabinet {

/// The keys of the `Message` bus. A comment names the payload; the others carry none.
enum class MsgType {
  MENU_OPEN,
  MENU_CLOSE,
  APPLICATION_PAUSE,        ///< `bool`: true when pausing.
  ANIMATION_PLAY_COMPLETE,  ///< `std::string`: the effect's name.
  BACK_MENU_CLICK,
  BACK_HOME_PAGE,
  GAME_START,
  SHOW_GM_LOG,  ///< `std::string`.
  FREE_USE_TIP,
  LOBBY_SHOW,
  THIRD_INITILIZED,
  THIRD_DEPENDENCES_OVER,
  THIRD_AD_IMPORT_LINK_UPDATE,
  PRELOAD_FINISH,
  ENTER_GAME,
  OL_POINT_MAX_TIP_UPDATE = 16,  ///< `int`.
  OL_HIT_EFFECT_COMPLETE,        ///< `int`.
  REQUEST_REFRESH_MAP,
  FIND_ONE_ANSWER_PATH,  ///< A path of the pipe game.
  PIPE_UI_ROTATE_OVER,
  FIND_ONE_ACCESS_PATH,  ///< A path of the pipe game.
  ROTATE_ONE_CIRCLE,
  RESET_SUPERSHARE,
  SET_SPLITE_TEXT,
  SHOW_LEFT_EFFECT,
  SHOW_RIGHT_EFFECT,
  SUDOKU_TIP_CLOSE,  ///< `int`.
  SUDOKU_GUIDE_CLOSE,
  SUDOKU_CONTINUE,
  LB_CHANGE_STATE,    ///< `LobbyState`.
  LB_SCENE_PROGRESS,  ///< `int`.
  LB_SCENE_COMPLETE,
  LB_PLAY_GAME_FADE_IN,
  LB_PLAY_GAME_FADE_OUT,
  LB_PLAY_STAGE_FADE_OUT,
  LB_STOP_GAME_FADE,
  LB_GAME_INFO_UPDATE,
  IS_SCORED = 41,  ///< `bool`.
  FB_RMT_CFG_UPDATE = 43,
  STAGE_PASS,
  GAME_LOGIN,
  USE_TIP,
  STORE_APPRAISE,
  WATCH_AD,
  SHARE,
  INVITE,
  GET_ACHIEVEMENT_POINT,
  GET_COIN,
  MODE_CLEAR,
  AD_VIDEO_STATE_CHANGE,  ///< `bool`: a rewarded video is available.
  REWARD_ROULETTE_COUNT,
  NOTIFICATION_SWITCH,  ///< `bool`: reminders are on.
  MISSION_CHECK_COUNT_UPDATE,
  MISSION_STAGE_UPDATE,
  SHOW_GAME_THEME_EFFECT,
  HIDE_GAME_THEME_EFFECT,
  IGNIS_BURN,
  IGNIS_AUTO_RESET,
};

}  // namespace cabinet
