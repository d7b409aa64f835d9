/*
 * Fills the table of default settings from the constants in RmtDef, and the separate advertising
 * text from a bundled asset.
 */
#include "progress/rmt_cfg_def.h"

#include "core/asset_manager.h"

namespace cabinet {

void RmtCfgDef::InitDefault() {
  using namespace RmtDef;
  inst().AdCfgDefault = ReadAdDefaultCfg();
  // Each value is held as the type of its constant, so 1.0 is a double and 0 an int. Character
  // arrays become std::string, not bool, under the C++20 variant rules.
  inst().defaultCfg = {
      {"Ad_Interstitial_Min", 0},
      {"Ad_Interstitial_Ratio", 1.0},
      {"Ad_Interstitial_Cd_Sec", DEF_ITL_CD_SC},
      {"Lb_Game_Order", DEF_GAME_ORDER},
      {"Ad_Channel_Rmd_Seed", DEF_AD_RS},
      {"Ad_Show_Strategy", DEF_AD_SS},
      {"Ad_Channel_Order", DEF_AD_OD},
      {"AD_Interstitial_Rookie_Cd_Sec", DEF_ITL_ROOKIE_CD_SC},
      {"AD_Rookie_Protect_Sec", DEF_ROOKIE_PROTECT_SC},
      {"AD_Ist_Policys", DEF_AD_IST_POLICY},
      {"AD_Ch_Policys", DEF_AD_CH_POLICY},
      {"FB_Ad_Cd_Sec", FB_AD_CD_SC},
      {"Fb_Native_Ad_Trap_Count", FB_NATIVE_AD_TRAP_COUNT},
      {"ShowNativeAd", SHOW_NATIVE_AD},
      {"Ad_Native_Itst_Daily_Click_Max", 0},
  };
}

std::string RmtCfgDef::ReadAdDefaultCfg() {
  return AssetManager::LoadText("cfg/AdCfg").value_or("");
}

}  // namespace cabinet
