/*
 * Plays a web server for one exchange: a thread accepts a client, collects its request and sends a
 * fixed reply.
 */
#pragma once

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <thread>

namespace cabinet::test {

/// Answers one request on the loopback address.
class OneShotServer {
 public:
  OneShotServer(std::string requestEnd, std::string reply) {
    setenv("no_proxy", "127.0.0.1", true);
    // The port is left at 0, so the system picks a free one, and `getsockname` then reads it for
    // `url`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    listen(_socket, 1);
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    _thread = std::jthread([this, requestEnd, reply] {
      const int client = accept(_socket, nullptr, nullptr);
      // Stops at `requestEnd`, because a client waiting for its reply keeps the connection open
      // and sends no end of file.
      for (char c; !_request.ends_with(requestEnd) && read(client, &c, 1) == 1;) _request += c;
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(client);
    });
  }
  ~OneShotServer() { close(_socket); }

  std::string Request() {
    shutdown(_socket, SHUT_RDWR);
    // The thread writes `_request`, so it must finish before the text is read.
    _thread.join();
    return _request;
  }

  std::string url;

 private:
  int _socket = socket(AF_INET, SOCK_STREAM, 0);
  std::string _request;
  std::jthread _thread;
};

}  // namespace cabinet::test
