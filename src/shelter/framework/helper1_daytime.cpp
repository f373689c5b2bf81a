/*
 * Fetches the current time from a randomly chosen time server and reads it out of the fixed
 * columns of the reply. An unusable answer leads to another attempt, until the attempts run out.
 */
#include "core/daytime.h"
#include "core/text_utils.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "shelter/framework/helper1.h"

namespace lw::shelter::Helper1 {
namespace {

// Together 30 attempts of up to two seconds, so about a minute of blocking at worst.
constexpr int kRounds = 6;
constexpr int kAttemptsPerRound = 5;
constexpr std::chrono::seconds kTimeout{2};
constexpr int kFirstDayOf2000 = 51544;  // As a modified Julian day.

std::optional<WallTime> Ask(const std::string& server) {
  const auto request = AskDaytime(server, kTimeout);
  return request ? ParseDaytimeReply(request->Result().body) : std::nullopt;
}

}  // namespace

// "\n61071 26-01-31 18:05:00 00 0 0 123.4 UTC(NIST) * \n"
std::optional<WallTime> ParseDaytimeReply(std::string_view reply) {
  // The length check comes first because `substr` throws when it starts beyond the end.
  if (reply.size() < 48 || reply.substr(38, 9) != "UTC(NIST)") return std::nullopt;
  bool readable = true;
  // Notes a failure and goes on with 0, so `readable` is valid only after the last field has been
  // read.
  const auto field = [&](std::size_t position, std::size_t digits = 2) {
    const auto value = ParseInt(reply.substr(position, digits));
    readable = readable && value;
    return value.value_or(0);
  };
  // The year has two digits, so the day number settles the century: 61071 is past 51544, and 26
  // becomes 2026.
  const int century = field(1, 5) >= kFirstDayOf2000 ? 2000 : 1900;
  const CalendarTime date{century + field(7), field(10), field(13), field(16), field(19), field(22)};
  return readable ? FromUtcCalendar(date) : std::nullopt;
}

WallTime GetNISTDate() {
  const std::vector<std::string> servers = AppSettings().GetStrings("shelter_time_servers");
  for (int attempt = 0; attempt < kRounds * kAttemptsPerRound && !servers.empty(); ++attempt) {
    if (const auto date = Ask(CosmeticRandom().OneOf(servers))) return *date;
  }
  return GetDummyDate();
}

}  // namespace lw::shelter::Helper1
