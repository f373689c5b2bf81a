/*
 * Opens a loopback socket in the constructor and, in the modes that answer, serves one client
 * after another on a thread of its own. Requests is called from the test's thread, so the list of
 * request lines is guarded by a mutex. The destructor raises a flag, waits for the thread and only
 * then closes the socket that the thread uses.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace lw::test {

LoopbackServer::LoopbackServer(Mode mode, std::string reply, int status)
    : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The port in the address is 0, which lets the system choose a free one; getsockname writes the
  // choice back.
  if (bind(socket_, generic, size) != 0 || getsockname(socket_, generic, &size) != 0) {
    throw std::runtime_error("cannot open a port on the loopback interface");
  }
  port_ = ntohs(address.sin_port);
  // A bound port that does not listen refuses connections yet stays reserved. In Silent mode the
  // system completes connections by itself, and no thread ever accepts them.
  if (mode != Mode::Closed) listen(socket_, SOMAXCONN);
  if (mode == Mode::Http) {
    reply = fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                        reply.size(), reply);
  }
  // std::thread keeps its own copy of the reply, since the parameter is gone once the constructor
  // returns.
  if (mode == Mode::Http || mode == Mode::Tcp)
    thread_ = std::thread(&LoopbackServer::Serve, this, mode, reply);
}

LoopbackServer::~LoopbackServer() {
  stopping_ = true;
  if (thread_.joinable()) thread_.join();
  close(socket_);
}

std::string LoopbackServer::Url() const { return fmt::format("http://127.0.0.1:{}", port_); }

std::vector<std::string> LoopbackServer::Requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::Serve(Mode mode, const std::string& reply) {
  constexpr int kPollMs = 10;
  while (!stopping_) {
    pollfd waiting{.fd = socket_, .events = POLLIN};
    // The short timeout brings the loop back to the flag, so the destructor does not hang when no
    // client comes.
    if (poll(&waiting, 1, kPollMs) <= 0) continue;
    const int client = accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    if (mode == Mode::Http) ReadRequest(client);
    // If the client has already hung up, this makes send fail instead of ending the process with
    // SIGPIPE.
    send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
    close(client);
  }
}

void LoopbackServer::ReadRequest(int client) {
  std::string request;
  // Reads byte by byte up to the blank line that ends the headers and leaves a body unread. A
  // client that hangs up early ends the loop too, and what came so far is noted.
  for (char c = 0; !request.ends_with("\r\n\r\n") && recv(client, &c, 1, 0) == 1;) request += c;
  const std::lock_guard lock(mutex_);
  requests_.push_back(request.substr(0, request.find('\r')));
}

}  // namespace lw::test
