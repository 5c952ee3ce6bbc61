// Type names, word and date constructors, and the civil calendar rules.
#include "core/value.h"
#include "core/symbol.h"

namespace core {

// Names are read by code because PLEXA_TYPES lists codes 0..40 in order with no gaps, so "port!"
// lands at index 41; any other code gives "?".
const char* typeName(int code) {
  static const char* const kNames[] = {
#define PLEXA_NAME(code, name, text) text,
      PLEXA_TYPES(PLEXA_NAME)
#undef PLEXA_NAME
      "port!"};
  return code >= 0 && code <= kPortTypeCode ? kNames[code] : "?";
}

Value makeWordSym(Type t, Symbol* sym, Context* binding) {
  return makeCell(cellHeader(t, 0, 0, -1), pointerWord(sym), pointerWord(binding));  // -1: no cached slot
}

Value makeWord(Type t, const char* spelling) { return makeWordSym(t, intern(spelling)); }
Value makeWord(Type t, const char* spelling, size_t length) {
  return makeWordSym(t, intern(std::string_view(spelling, length)));
}

// Without a time only the day word is stored, so seconds, nanos and zone are dropped; with one,
// 3600 seconds and 5 nanos pack as 3600000000005 nanoseconds of the day.
Value makeDate(int64_t day, bool hasTime, int64_t seconds, int32_t nanos, int32_t zoneMinutes) {
  day = clampDayNumber(day);
  if (!hasTime) return makeCell(cellHeader(Type::Date), (uint64_t)day);
  return makeCell(cellHeader(Type::Date, 0, kDateHasTime, zoneMinutes), (uint64_t)day,
                  (uint64_t)(seconds * 1000000000 + nanos));
}

// Days since 1-Jan-1970 from a proleptic Gregorian (year, month, day); the
// year runs from March so leap days fall at its end.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
  int64_t m0 = m - 1;  // months outside 1..12 roll into neighbouring years
  // Floors toward minus infinity: month 0 gives m0 = -1, carry -1, so it becomes December of the
  // year before.
  int64_t carry = m0 >= 0 ? m0 / 12 : -((-m0 + 11) / 12);
  y += carry;
  m = m0 - carry * 12 + 1;
  // January and February count as the end of the previous March-based year.
  y -= m <= 2;
  int64_t era = (y >= 0 ? y : y - 399) / 400;
  int64_t yoe = y - era * 400;
  int64_t mp = (m + 9) % 12;
  int64_t doy = (153 * mp + 2) / 5 + d - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // Check: 1-Jan-1970 gives era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

void civilFromDays(int64_t z, int64_t& y, int& m, int& d) {
  // Shifts the origin to 1-Mar-0000, so eras start on a March day.
  z += 719468;
  int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  int64_t doe = z - era * 146097;
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = yoe + era * 400;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  int64_t mp = (5 * doy + 2) / 153;
  d = (int)(doy - (153 * mp + 2) / 5 + 1);
  m = (int)(mp < 10 ? mp + 3 : mp - 9);
  y += m <= 2;
}

// Takes a 128-bit day so out-of-range sums still saturate; both bounds are computed once on first
// use.
int64_t clampDayNumber(__int128 day) {
  static const int64_t kFirstDay = daysFromCivil(-kMaxDateYear, 1, 1);
  static const int64_t kLastDay = daysFromCivil(kMaxDateYear, 12, 31);
  return day < kFirstDay ? kFirstDay : (day > kLastDay ? kLastDay : (int64_t)day);
}

int64_t dayNumberOf(int64_t y, int64_t m, int64_t d) {
  auto field = [](int64_t v) { return v > kMaxDateYear ? kMaxDateYear : (v < -kMaxDateYear ? -kMaxDateYear : v); };
  return clampDayNumber(daysFromCivil(field(y), field(m), field(d)));
}

}  // namespace core
