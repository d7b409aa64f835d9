#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/singleton.h"

namespace cabinet::host {

using HttpForm = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string url;
  /// With a form it is a POST, without one a GET.
  std::optional<HttpForm> form;
};

struct HttpResponse {
  std::string text;
  /// Empty on success. A status of 400 or more is an error.
  std::string error;
};

/// A request under way: `co_await WaitUntil([&] { return call->isDone; })`.
struct HttpCall : HttpResponse {
  bool isDone = false;
};

class Http : public Singleton<Http> {
 public:
  /// Runs on a thread of its own, and should give up soon after a stop is requested.
  using Transport = std::function<HttpResponse(const HttpRequest&, std::stop_token)>;

  Http();
  /// Returns at once. The call is filled in by way of the `Dispatcher`, in a later frame.
  std::shared_ptr<const HttpCall> Send(HttpRequest request);

  /// Until it is set, every request fails.
  Transport transport;

 private:
  std::vector<std::pair<std::shared_ptr<HttpCall>, std::jthread>> _calls;
};

/// The transport that uses the network. It speaks HTTP and HTTPS only.
HttpResponse SendOverNetwork(const HttpRequest& request, std::stop_token stop);

}  // namespace cabinet::host
