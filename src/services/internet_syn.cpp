/*
 * Checks the device's clock against daytime servers on a worker thread. The worker only leaves its
 * verdict in an atomic; a task on the stage looks at it repeatedly, writes the mark to the user
 * store when the clock is ahead, and joins the worker. Starting again, or destroying the object,
 * first stops a worker that is still there.
 */
#include "services/internet_syn.h"

#include "core/text_utils.h"
#include "core/user_default.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/network.h"
#include "engine/platform/settings.h"
#include "engine/scene/stage.h"

#include "core/daytime.h"

namespace lw {
namespace {

constexpr int kAttempts = 5;
constexpr double kDay = 24 * 60 * 60;
constexpr std::chrono::milliseconds kPollInterval{2};

// "59305 21-04-01 08:30:00 50 0 0", in UTC; the year has two digits or four.
std::optional<WallTime> ReadDaytime(std::string_view text) {
  const std::vector<std::string_view> parts = SplitText(text, " ");
  if (parts.size() < 3) return std::nullopt;
  // "21-04-01" has its first dash at index 2 and becomes "2021-04-01"; a four-digit year has it at
  // 4 and stays.
  const std::string_view century = parts[1].find('-') == 2 ? "20" : "";
  return ParseUtcTime(fmt::format("{}{} {}", century, parts[1], Trim(parts[2])));
}

}  // namespace

InternetSyn::InternetSyn(std::chrono::milliseconds timeout)
    : servers_(AppSettings().GetStrings("daytime_servers")), timeout_(timeout) {}

InternetSyn::~InternetSyn() { StopThread(); }

void InternetSyn::synTimeLegal() {
  // Assigning to a thread that is still joinable would end the program, so the old one is joined
  // first.
  StopThread();
  verdict_ = Verdict::Pending;
  // The device's time is taken here, before any request, so waiting for a server cannot make the
  // clock look further ahead.
  receiveThread = std::thread(&InternetSyn::_onStreamSocket, this, Now());
  AwaitVerdict();
}

void InternetSyn::StopThread() {
  if (!IsRunning()) return;
  // Raised before the join, so the worker leaves its wait early, and lowered after it, or the next
  // check would stop at once.
  stopping_ = true;
  receiveThread.join();
  stopping_ = false;
}

void InternetSyn::_onStreamSocket(WallTime deviceTime) {
  std::optional<WallTime> networkTime;
  for (int attempt = 0; attempt < kAttempts && !networkTime && !stopping_; ++attempt) {
    networkTime = GetInternetTime();
  }
  // No answer counts as legal. A clock 90000 seconds ahead is past the 86400 of a day and gives
  // Ahead; one hour ahead does not.
  FinishTimeSyn(!networkTime || SecondsBetween(*networkTime, deviceTime) < kDay);
}

void InternetSyn::FinishTimeSyn(bool legal) { verdict_ = legal ? Verdict::Legal : Verdict::Ahead; }

void InternetSyn::AwaitVerdict() {
  // The handle lets the task notice that the object is gone. While the verdict is pending, the
  // task posts itself again.
  Stage::Current().Post([self = Handle<InternetSyn>(this)] {
    if (!self) return;
    const Verdict verdict = self->verdict_;
    if (verdict == Verdict::Pending) return self->AwaitVerdict();
    if (verdict == Verdict::Ahead) UserDefault::getInstance().setIntegerForKey(_CHANGE_DEVICE_TIME, 1);
    self->StopThread();
  });
}

Reply InternetSyn::Read(const std::string& server) const {
  const auto request = AskDaytime(server, timeout_);
  if (!request) return {};
  while (!request->Done()) {
    if (stopping_) return {};
    std::this_thread::sleep_for(kPollInterval);
  }
  return request->Result();
}

std::optional<WallTime> InternetSyn::GetInternetTime() const {
  for (const std::string& server : servers_) {
    const Reply reply = Read(server);
    if (stopping_) return std::nullopt;
    if (!reply.connected) continue;
    LogError(" host = {}", server);
    const std::optional<WallTime> time = reply.ok ? ReadDaytime(reply.body) : std::nullopt;
    if (time) {
      LogError(" InternetSyn {}", FormatLocalTime(*time));
    } else {
      LogError("{} did not tell the time: {:?}", server, reply.ok ? reply.body : reply.error);
    }
    // The first server that connects ends the search, even if its answer cannot be read; the
    // worker's next attempt starts over from the first.
    return time;
  }
  LogError("Time server connection failed! ");
  return std::nullopt;
}

bool InternetSyn::isHonestPlayer() {
  return UserDefault::getInstance().getIntegerForKey(_CHANGE_DEVICE_TIME) <= 0;
}

bool InternetSyn::NetAvailable() { return InternetReachability() != Reachability::None; }

}  // namespace lw
