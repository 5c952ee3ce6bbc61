// The clock: `now` reads the system time once, to the second, and answers
// the local date and time with its zone, or one component of it.
#include <ctime>
#include "core/value.h"
#include "eval/eval.h"
#include "eval/registry.h"

namespace natives {
using core::Value;

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int kTmBaseYear = 1900;  // struct tm counts years from here

// A broken-down clock reading, local or UTC.
struct ClockFields {
  int64_t day;      // day number
  int64_t seconds;  // since midnight
  int year, month, mday, weekday, yearday;
};

ClockFields breakDown(const std::tm& tm) {
  ClockFields f;
  f.year = tm.tm_year + kTmBaseYear;
  f.month = tm.tm_mon + 1;
  f.mday = tm.tm_mday;
  f.weekday = tm.tm_wday == 0 ? 7 : tm.tm_wday;  // Monday 1 .. Sunday 7
  f.yearday = tm.tm_yday + 1;
  f.day = core::daysFromCivil(f.year, f.month, f.mday);
  f.seconds = tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec;
  return f;
}

// A reading the platform cannot break down leaves the fields zero: 1900,
// January, day 0 (31-Dec-1899 after roll-over), midnight.
ClockFields readClock(std::time_t t, bool local) {
  std::tm tm{};
  if (!(local ? localtime_r(&t, &tm) : gmtime_r(&t, &tm))) tm = std::tm{};
  return breakDown(tm);
}

// now: the local date and time with its zone in minutes east of UTC. The
// first refinement given in the order /year /month /day /weekday /yearday
// /zone /time /date picks a single component instead. /precise changes
// nothing (the clock is read to the second); /utc reads the clock as UTC
// with zone 0.
void nNow(Value& out, Value* args, int count) {
  std::time_t t = std::time(nullptr);
  bool utc = eval::hasRefinement(args, count, "utc");
  ClockFields local = readClock(t, !utc);
  int32_t zone = 0;
  if (!utc) {
    ClockFields universal = readClock(t, false);
    int64_t localSeconds = local.day * kSecondsPerDay + local.seconds;
    int64_t universalSeconds = universal.day * kSecondsPerDay + universal.seconds;
    zone = (int32_t)((localSeconds - universalSeconds) / 60);
  }
  auto has = [&](const char* name) { return eval::hasRefinement(args, count, name); };
  if (has("year")) out = core::makeInteger(local.year);
  else if (has("month")) out = core::makeInteger(local.month);
  else if (has("day")) out = core::makeInteger(local.mday);
  else if (has("weekday")) out = core::makeInteger(local.weekday);
  else if (has("yearday")) out = core::makeInteger(local.yearday);
  else if (has("zone")) out = core::makeTime((int64_t)zone * 60, 0);
  else if (has("time")) out = core::makeTime(local.seconds, 0);
  else if (has("date")) out = core::makeDate(local.day, false, 0, 0, 0);
  else out = core::makeDate(local.day, true, local.seconds, 0, zone);
}

const eval::NativeImpl kDateNatives[] = {
    {"now", nNow},
};
NATIVE_LIST(kDateNatives);

}  // namespace
}  // namespace natives
