#pragma once

#include <string>

#include "platform/base/delegate.h"
#include "platform/engine/routine.h"
#include "platform/host/http.h"

namespace cabinet::WebTool {

/// Takes the response's text.
using Callback = Delegate<void(const std::string&)>;

/// Sends a GET, and in a later frame calls one of the two; a failure is logged too. Callbacks are
/// kept by URL: a second request replaces them, and the first answer uses them up.
void Get(const std::string& url, Callback callBack, Callback errorBack = {});
engine::Routine SendGet(std::string url);
/// Only logs the outcome.
engine::Routine SendPost(std::string url, host::HttpForm form);

}  // namespace cabinet::WebTool
