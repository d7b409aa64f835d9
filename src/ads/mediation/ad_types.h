#pragma once

namespace cabinet::Ad {

/// The ad networks.
enum class AD_CHANNEL {
  GOOGLE,
  FACEBOOK,
  VENDORADS,
  ADCOLONY,
  MINTEGRAL,
  CHARTBOOST,
  BAIDUAD,
  WMAD,
  IRON,
  NONE,
};

/// The ad formats.
enum class AD_TYPE { BANNER, INTERSTITIAL, VIDEO, NATIVE, NATIVE_INTERSTITIAL, NONE };

/// How a scene uses a group. Only `DAILY_CNT_LIMIT` makes a difference.
enum class GROUP_POLICY { NONE, SEQUENCE, DAILY_CNT_LIMIT, END };

enum class NATIVE_STYLE { NONE, NORMAL, SMALL };

enum class AD_UNIT_STATE { INIT, LOADING, LOADED, ERROR, SHOWUP, IMPRESSION, CLOSED };

/// Why an ad was held back.
enum class Throttle_Result { NONE, CD, GAME, RDM_LIMIT, CD_LIMIT, GAME_LIMIT, NO_AD, NO_SUIT };

}  // namespace cabinet::Ad
