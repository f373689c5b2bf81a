// HTTP and TCP clients that never stall a frame: a request runs in the background and a routine polls it.
//
//   const Request request = HttpGet(url);
//   while (!request.Done()) co_await NextFrame();
#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace lw {

struct RequestLimits {
  std::chrono::milliseconds timeout{10'000};  // for the whole request
  std::size_t maxBytes = 64 * 1024;           // a longer reply is an error
};

struct Reply {
  bool ok = false;         // the whole reply came, and for HTTP its status is below 400
  bool connected = false;  // the host was reached, whatever happened then
  int status = 0;          // HTTP only
  std::string body;
  std::string error;  // why it is not ok
};

// Destroying a request cancels it at once.
class Request {
 public:
  class Worker;

  explicit Request(std::unique_ptr<Worker> worker);
  Request(Request&&) noexcept;
  Request& operator=(Request&&) noexcept;
  ~Request();

  [[nodiscard]] bool Done() const;
  // Waits when the request is not done yet.
  [[nodiscard]] const Reply& Result() const;

 private:
  std::unique_ptr<Worker> worker_;
};

[[nodiscard]] Request HttpGet(const std::string& url, RequestLimits limits = {});
// Connects, and reads until the server closes.
[[nodiscard]] Request TcpRead(std::string host, int port, RequestLimits limits = {});

// Blocks until every request is done. Virtual time calls it between frames, so that a run repeats exactly.
void WaitForRequests();

}  // namespace lw
