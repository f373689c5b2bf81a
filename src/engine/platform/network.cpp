/*
 * Runs each HTTP or TCP request on a thread of its own with its own pair of libcurl handles.
 * HttpGet and TcpRead make a Worker, whose constructor sets the options and starts Run; Run drives
 * the transfer, fills in the reply and then sets `done_`. The caller polls Done or blocks in
 * Result. A count of running workers, shared by all requests, lets WaitForRequests sleep until
 * none is left.
 */
#include "engine/platform/network.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <array>
#include <atomic>
#include <mutex>
#include <thread>

namespace lw {
namespace {

using Steady = std::chrono::steady_clock;

constexpr int kPollMs = 50;
constexpr long kMaxRedirects = 3;
constexpr int kFirstErrorStatus = 400;

enum class Protocol { Http, Tcp };

// Counts threads and not game state, so it outlives a run.
std::atomic<int> runningWorkers = 0;

}  // namespace

// One transfer on a thread of its own. The reply belongs to that thread until `done_` is set.
class Request::Worker {
 public:
  Worker(Protocol protocol, const std::string& url, RequestLimits limits) : limits_(limits) {
    static std::once_flag started;
    // Several requests may begin at once, yet the library's global set-up must run a single time.
    std::call_once(started, curl_global_init, CURL_GLOBAL_DEFAULT);
    easy_.reset(curl_easy_init());
    multi_.reset(curl_multi_init());
    if (!easy_ || !multi_) throw std::bad_alloc();
    Configure(protocol, url);
    // Counted before the thread starts, so a WaitForRequests right after HttpGet cannot miss it.
    ++runningWorkers;
    thread_ = std::thread(&Worker::Run, this, protocol);
  }

  // The flag is set before the wake-up, so a worker roused from its poll sees it and leaves its
  // loop. The join must end before the handles and the reply are destroyed.
  ~Worker() {
    cancelled_ = true;
    curl_multi_wakeup(multi_.get());
    thread_.join();
  }

  [[nodiscard]] bool Done() const { return done_; }

  [[nodiscard]] const Reply& Result() const {
    // Once this returns, the worker no longer touches the reply, so it can be read without a lock.
    done_.wait(false);
    return reply_;
  }

 private:
  void Configure(Protocol protocol, const std::string& url) {
    CURL* easy = easy_.get();
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // Without this the library may use signals for timeouts, which does not suit a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Cancelling must not wait for a name server that does not answer.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits_.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Worker::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    // The transfer then ends as soon as the connection stands, and ReadUntilClosed takes over the
    // socket.
    if (protocol == Protocol::Tcp) curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
    const bool local = url.starts_with("http://127.") || url.starts_with("http://localhost:");
    if (protocol == Protocol::Tcp || local) curl_easy_setopt(easy, CURLOPT_PROXY, "");
  }

  void Run(Protocol protocol) {
    // Taken before connecting, so that both phases share one limit: of 10 seconds, a connection
    // that took 3 leaves 7 for reading.
    const auto deadline = Steady::now() + limits_.timeout;
    curl_multi_add_handle(multi_.get(), easy_.get());
    CURLcode result = Transfer();
    // A connect time above 0 shows that the host was reached even if the transfer failed later,
    // for instance on a reply that is too long.
    reply_.connected = result == CURLE_OK || Info<curl_off_t>(CURLINFO_CONNECT_TIME_T) > 0;
    if (protocol == Protocol::Tcp && result == CURLE_OK) result = ReadUntilClosed(deadline);
    // The status must be stored before Describe, which reads it.
    reply_.status = static_cast<int>(Info<long>(CURLINFO_RESPONSE_CODE));
    reply_.error = Describe(result);
    reply_.ok = reply_.error.empty();
    curl_multi_remove_handle(multi_.get(), easy_.get());

    done_ = true;
    done_.notify_all();
    // Lowered after `done_` is set, so when WaitForRequests returns, the requests that it waited
    // for report Done.
    --runningWorkers;
    runningWorkers.notify_all();
  }

  CURLcode Transfer() {
    while (!cancelled_) {
      int count = 0;
      if (curl_multi_perform(multi_.get(), &count) != CURLM_OK) return CURLE_FAILED_INIT;
      // The multi handle holds a single transfer, so the first message is the end of that one.
      if (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) return message->data.result;
      // Sleeps until there is traffic, the poll time is over, or the destructor wakes it.
      curl_multi_poll(multi_.get(), nullptr, 0, kPollMs, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  CURLcode ReadUntilClosed(Steady::time_point deadline) {
    curl_waitfd socket{.fd = Info<curl_socket_t>(CURLINFO_ACTIVESOCKET), .events = CURL_WAIT_POLLIN};
    std::array<char, 4096> chunk;
    while (!cancelled_ && Steady::now() < deadline) {
      std::size_t count = 0;
      const CURLcode result = curl_easy_recv(easy_.get(), chunk.data(), chunk.size(), &count);
      if (result == CURLE_AGAIN) {
        curl_multi_poll(multi_.get(), &socket, 1, kPollMs, nullptr);
      } else if (result != CURLE_OK || count == 0) {
        // A successful read of 0 bytes means that the server has closed, which is how a good TCP
        // reply ends.
        return result;
      } else if (!Keep({chunk.data(), count})) {
        return CURLE_WRITE_ERROR;
      }
    }
    return CURLE_OPERATION_TIMEDOUT;
  }

  static std::size_t OnBody(char* data, std::size_t, std::size_t count, void* self) {
    // Returning fewer bytes than came makes the library stop with CURLE_WRITE_ERROR, the code that
    // Describe words as a reply that is too long.
    return static_cast<Worker*>(self)->Keep({data, count}) ? count : 0;
  }

  bool Keep(std::string_view bytes) {
    // A piece that does not fit is refused whole. With a limit of 65536 and 65000 bytes held, 536
    // more are taken and 537 are not.
    if (reply_.body.size() + bytes.size() > limits_.maxBytes) return false;
    reply_.body += bytes;
    return true;
  }

  [[nodiscard]] std::string Describe(CURLcode result) const {
    if (result == CURLE_WRITE_ERROR)
      return fmt::format("The reply is longer than {} bytes", limits_.maxBytes);
    if (result != CURLE_OK) return curl_easy_strerror(result);
    return reply_.status >= kFirstErrorStatus ? fmt::format("HTTP status {}", reply_.status) : "";
  }

  template <class T>
  [[nodiscard]] T Info(CURLINFO what) const {
    T value{};
    curl_easy_getinfo(easy_.get(), what, &value);
    return value;
  }

  RequestLimits limits_;
  // Declared before `easy_` so that it is destroyed after it.
  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{nullptr, curl_multi_cleanup};
  std::unique_ptr<CURL, void (*)(CURL*)> easy_{nullptr, curl_easy_cleanup};
  Reply reply_;
  std::atomic<bool> cancelled_ = false;
  std::atomic<bool> done_ = false;
  std::thread thread_;
};

Request::Request(std::unique_ptr<Worker> worker) : worker_(std::move(worker)) {}
// These are defaulted here because unique_ptr needs the complete Worker to destroy it. Assigning
// over a request cancels the one that it held.
Request::Request(Request&&) noexcept = default;
Request& Request::operator=(Request&&) noexcept = default;
Request::~Request() = default;

// A request that was moved from has no worker, so neither of these may be called on it.
bool Request::Done() const { return worker_->Done(); }
const Reply& Request::Result() const { return worker_->Result(); }

Request HttpGet(const std::string& url, RequestLimits limits) {
  return Request(std::make_unique<Request::Worker>(Protocol::Http, url, limits));
}

Request TcpRead(std::string host, int port, RequestLimits limits) {
  // The scheme only makes it an address that the library takes: nothing is sent.
  const std::string url = fmt::format("http://{}:{}", host, port);
  return Request(std::make_unique<Request::Worker>(Protocol::Tcp, url, limits));
}

void WaitForRequests() {
  while (const int running = runningWorkers) runningWorkers.wait(running);
}

}  // namespace lw
