/*
 * Runs web requests as routines that wait until the call is done. Get files its callbacks under
 * the URL before the routine starts, and SendGet takes that entry out when the answer comes and
 * calls the side that fits. An answer that finds no entry calls nothing.
 */
#include "core/util/web_tool.h"

#include <map>

#include "core/core.h"

namespace cabinet::WebTool {
namespace {

struct Callbacks {
  Callback callBack, errorBack;
};

using CallbacksByUrl = std::map<std::string, Callbacks>;

}  // namespace

void Get(const std::string& url, Callback callBack, Callback errorBack) {
  Callbacks& callbacks = Instance<CallbacksByUrl>()[url];
  callbacks.callBack = std::move(callBack);
  // Without an errorBack, one still kept from an earlier request for this URL stays in force.
  if (errorBack) callbacks.errorBack = std::move(errorBack);
  Core::inst().StartRoutine(SendGet(url));
}

engine::Routine SendGet(std::string url) {
  const auto call = host::Http::inst().Send({url});
  co_await engine::WaitUntil([&] { return call->isDone; });

  const bool failed = !call->error.empty();
  if (failed) Log::Error("获取PHP数据失败： {}  {}", url, call->error);
  if (const auto entry = Instance<CallbacksByUrl>().extract(url)) {
    (failed ? entry.mapped().errorBack : entry.mapped().callBack)(call->text);
  }
}

engine::Routine SendPost(std::string url, host::HttpForm form) {
  const auto call = host::Http::inst().Send({url, form});
  co_await engine::WaitUntil([&] { return call->isDone; });
  Log::Info("{}", call->error.empty() ? call->text : call->error);
}

}  // namespace cabinet::WebTool
