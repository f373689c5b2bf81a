// A server on 127.0.0.1 that gives every client the same reply.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace lw::test {

class LoopbackServer {
 public:
  enum class Mode {
    Http,    // reads the request, sends the reply as the body, closes
    Tcp,     // sends the reply, closes
    Silent,  // lets clients connect and never answers
    Closed,  // refuses them
  };

  explicit LoopbackServer(Mode mode, std::string reply = {}, int status = 200);
  ~LoopbackServer();

  [[nodiscard]] int Port() const { return port_; }
  // "http://127.0.0.1:PORT"
  [[nodiscard]] std::string Url() const;
  // The first line of each HTTP request so far.
  [[nodiscard]] std::vector<std::string> Requests() const;

 private:
  void Serve(Mode mode, const std::string& reply);
  void ReadRequest(int client);

  int socket_;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace lw::test
