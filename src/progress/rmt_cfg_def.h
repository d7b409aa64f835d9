#pragma once

#include <string>
#include <variant>

#include "platform/base/ordered_map.h"
#include "platform/base/singleton.h"

namespace cabinet {

namespace RmtDef {

inline constexpr int DEF_ITL_CD_SC = 60;
inline constexpr int DEF_ITL_ROOKIE_CD_SC = 120;
inline constexpr int DEF_ROOKIE_PROTECT_SC = 86400;
inline constexpr char DEF_GAME_ORDER[] = "";
inline constexpr char DEF_AD_RS[] = "8,2";
inline constexpr int DEF_AD_SS = 1;
inline constexpr char DEF_AD_OD[] = "0,1";
inline constexpr int FB_AD_CD_SC = 0;
inline constexpr int FB_NATIVE_AD_TRAP_COUNT = 0;
inline constexpr bool SHOW_NATIVE_AD = true;

/// The seconds between interstitials, by the days of use.
inline constexpr char DEF_AD_IST_POLICY[] = R"({"policy":[{"totalDay":"1","cd":"120","count":"0"},)"
                                            R"({"totalDay":"99999","cd":"60","count":"0"}]})";
inline constexpr char DEF_AD_CH_POLICY[] =
    R"({"policy":[{"firstChoise":"1","arrRdmSeed":[8,2],"arrOrder":[0,1]},)"
    R"({"firstChoise":"1","arrRdmSeed":[8,2],"arrOrder":[0,1]},)"
    R"({"firstChoise":"1","arrRdmSeed":[8,2],"arrOrder":[0,1]},)"
    R"({"firstChoise":"1","arrRdmSeed":[8,2],"arrOrder":[0,1]}]})";

}  // namespace RmtDef

/// The values that hold wherever a remote configuration gives none.
struct RmtCfgDef : Singleton<RmtCfgDef> {
  /// Fills both fields anew.
  static void InitDefault();
  /// The text of "cfg/AdCfg"; empty when that is missing.
  static std::string ReadAdDefaultCfg();

  OrderedMap<std::string, std::variant<int, double, bool, std::string>> defaultCfg;
  std::string AdCfgDefault;
};

}  // namespace cabinet
