#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/ad_agent.h"
#include "ads/ad_trader.h"
#include "ads/mediation/ad_scene_base.h"
#include "ads/networks/ad_colony.h"
#include "ads/networks/mintegral.h"
#include "platform/base/json.h"
#include "platform/engine/scenes.h"

namespace cabinet::Ad {

/// Notes what it is asked. The test raises its events.
struct ScriptedAdColony : AdColonySdk {
  void Configure(const AppOptions& options) override { zones = options.zoneIds; }
  void ShowAd(AdId ad) override { shown.push_back(ad); }

  std::vector<std::string> zones;
  std::vector<AdId> shown;
};

/// A configuration document, put together piece by piece. A unit's own id is its code.
struct Document {
  using Codes = std::vector<std::string>;

  Document& Unit(const std::string& code, const char* format = "interstitial",
                 const char* platform = "adcolony", int weight = 0, int reqcd = 0) {
    units.Push(Json::Object({{"code", code},
                             {"unit", code},
                             {"format", format},
                             {"platform", platform},
                             {"weight", weight},
                             {"reqcd", reqcd}}));
    return *this;
  }
  Document& Group(const std::string& code, const Codes& unitCodes, int cooldown = 0) {
    Json briefs = Json::Array();
    for (const auto& unit : unitCodes) briefs.Push(Json::Object({{"unit", unit}}));
    groups.Push(Json::Object({{"code", code}, {"cooldown", cooldown}, {"units", briefs}}));
    return *this;
  }
  /// A `dailyLimit` holds for the first group.
  Document& Scene(const std::string& code, const Codes& groupCodes, int dailyLimit = 0) {
    Json briefs = Json::Array();
    for (const auto& group : groupCodes) {
      const int limit = std::exchange(dailyLimit, 0);
      briefs.Push(Json::Object({{"group", group}, {"policy", limit ? 2 : 1}, {"weight", limit}}));
    }
    scenes.Push(Json::Object({{"code", code}, {"groups", briefs}}));
    return *this;
  }
  /// A unit with a group and a scene of the same code.
  Document& Alone(const std::string& code, const char* format = "interstitial",
                  const char* platform = "adcolony", int weight = 0) {
    return Unit(code, format, platform, weight).Group(code, {code}).Scene(code, {code});
  }
  std::string Text() const {
    return Json::Object({{"adcolonyApp", "app"},
                         {"mintegralApp", "secret-app"},
                         {"scenes", scenes},
                         {"groups", groups},
                         {"units", units}})
        .Dump();
  }

  Json scenes = Json::Array(), groups = Json::Array(), units = Json::Array();
};

/// The library under its real agent, with scripted networks and a clock that the test moves.
class AdBench : public testing::Test, public Tracked {
 protected:
  using Colony = AdColonySdk::Event;
  using Texts = std::vector<std::string>;

  AdBench() {
    InstalledSdk<AdColonySdk>() = colony;
    InstalledSdk<MintegralSdk>() = mintegral;
    New<engine::SceneObject>()->AddComponent<AdAgent>();
    Settle();
    AdAgent::inst()->InitAd();
    Frame();
    ADUtil::inst().calleeADDataCollect = {this,
                                          [this](const AdRecord& r) { records.push_back(r); }};
  }

  static void Frame(float seconds = 0.02f) {
    engine::RunFrame(seconds);
    objects::FreeDisposed();
  }
  /// Lets the time pass, and whatever is on its way arrive.
  static void Settle(float seconds = 0.02f) {
    for (float step : {seconds, 0.02f, 0.02f}) Frame(step);
  }

  void Answer(Colony::Kind kind, const std::string& zone) {
    colony->events.Raise({kind, zone, 7, true});
    Settle();
  }
  /// Preloads a scene, and lets the unit of that code load.
  void Ready(const std::string& scene, const std::string& unit) {
    trader.Load(scene);
    Answer(Colony::LOADED, unit);
  }

  /// One field of each record of that event since the last call.
  Texts Take(std::string_view event, std::string AdRecord::*field = &AdRecord::unit) {
    Texts taken;
    std::erase_if(records, [&](const AdRecord& record) {
      if (record.strEvent == event) taken.push_back(record.*field);
      return record.strEvent == event;
    });
    return taken;
  }
  Texts Requests() { return Take("ad_request"); }
  Texts Outcomes() { return Take("ad_scene_show", &AdRecord::reason); }

  ADTrader& trader = ADTrader::inst();
  std::shared_ptr<ScriptedAdColony> colony = std::make_shared<ScriptedAdColony>();
  std::shared_ptr<MintegralSdk> mintegral = std::make_shared<MintegralSdk>();
  std::vector<AdRecord> records;
};

}  // namespace cabinet::Ad
