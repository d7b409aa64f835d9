#include "platform/host/http.h"

#include "platform/host/dispatcher.h"

namespace cabinet::host {

Http::Http() : transport([](auto&&...) { return HttpResponse{.error = "no network"}; }) {
  // Made first, so that it outlives the threads that post to it.
  Dispatcher::inst();
}

std::shared_ptr<const HttpCall> Http::Send(HttpRequest request) {
  std::erase_if(_calls, [](const auto& entry) { return entry.first->isDone; });
  auto call = std::make_shared<HttpCall>();
  _calls.emplace_back(call, [call, request = std::move(request), send = transport,
                             &dispatcher = Dispatcher::inst()](std::stop_token stop) {
    dispatcher.Post([call, response = send(request, stop)] { *call = {response, true}; });
  });
  return call;
}

}  // namespace cabinet::host
