/*
 * Makes one request with libcurl and blocks the calling thread until it ends. While it runs, curl
 * hands the body to `Receive` piece by piece and calls `ShouldAbort`, which looks at the stop
 * token. Curl's own failures and HTTP error statuses both end up in `error`.
 */
#include <curl/curl.h>

#include "platform/base/format.h"
#include "platform/host/http.h"

namespace cabinet::host {
namespace {

constexpr long TIMEOUT_SECONDS = 30;

std::string Escape(CURL* curl, const std::string& text) {
  // Curl allocates the escaped text, so `curl_free` has to release it.
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(curl, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

std::string Encode(CURL* curl, const HttpForm& form) {
  std::string body;
  // The fields a = "1 2" and b = "x&y" become "a=1%202&b=x%26y".
  for (const auto& [name, value] : form) {
    body +=
        fmt::format("{}{}={}", body.empty() ? "" : "&", Escape(curl, name), Escape(curl, value));
  }
  return body;
}

// May be called many times for one response, so it appends. Returning anything but `count` would
// make curl fail the transfer.
std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* text) {
  static_cast<std::string*>(text)->append(bytes, count);
  return count;
}

// A result other than 0 makes curl end the transfer with an error.
int ShouldAbort(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::stop_token*>(stop)->stop_requested();
}

}  // namespace

HttpResponse SendOverNetwork(const HttpRequest& request, std::stop_token stop) {
  const std::unique_ptr<CURL, void (*)(CURL*)> handle(curl_easy_init(), curl_easy_cleanup);
  CURL* curl = handle.get();
  if (!curl) return {.error = "can't start a request"};

  HttpResponse response;
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, TIMEOUT_SECONDS);
  // Keeps curl from using signals for timeouts, which don't suit a program with several threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.text);
  // Curl calls the progress function only when this is off.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ShouldAbort);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stop);
  if (request.form) {
    // Makes the request a POST. Curl must copy the body, as the encoded string is gone after this
    // statement.
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, Encode(curl, *request.form).c_str());
  }

  const CURLcode result = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  if (result != CURLE_OK) {
    response.error = curl_easy_strerror(result);
  } else if (status >= 400) {
    response.error = fmt::format("HTTP status {}", status);
  }
  return response;
}

}  // namespace cabinet::host
