// A second check of the device's clock, against the daytime servers of the setting "daytime_servers"
// ("host:port", or a host alone for port 13). It runs on a thread of its own.
#pragma once

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/scene/handle.h"

namespace lw {

struct Reply;

class InternetSyn : public Tracked {
 public:
  static constexpr char _CHANGE_DEVICE_TIME[] = "ChangeDeviceTime";

  explicit InternetSyn(std::chrono::milliseconds timeout = std::chrono::seconds(2));
  ~InternetSyn();

  // Starts the check. Its verdict reaches the store on the main thread, in a later frame.
  void synTimeLegal();
  [[nodiscard]] bool IsRunning() const { return receiveThread.joinable(); }
  // Cancels the worker's request, and joins it.
  void StopThread();

  // One reading, from the first server that can be reached. It blocks.
  [[nodiscard]] std::optional<WallTime> GetInternetTime() const;

  // The clock has never been found a day or more ahead.
  [[nodiscard]] static bool isHonestPlayer();
  [[nodiscard]] static bool NetAvailable();

 private:
  enum class Verdict { Pending, Legal, Ahead };

  void _onStreamSocket(WallTime deviceTime);
  void FinishTimeSyn(bool legal);
  void AwaitVerdict();
  Reply Read(const std::string& server) const;

  const std::vector<std::string> servers_;
  const std::chrono::milliseconds timeout_;
  std::atomic<Verdict> verdict_ = Verdict::Pending;
  std::atomic<bool> stopping_ = false;
  std::thread receiveThread;
};

}  // namespace lw
