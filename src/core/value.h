// The value cell: one 24-byte tagged record that holds every PLEXA value.
//
// Design: a cell is an 8-byte header (type code, a small per-type byte, a
// flags byte and a 32-bit index) followed by a 16-byte payload union. Cells
// are always copied whole; storage they point to (series, contexts, function
// records, images, error records) is shared by every copy and reclaimed by
// the collector once nothing reaches it. A cell that is all zero is `none`.
//
// Payload by datatype:
//   logic        flag (0/1)                 integer   int64
//   decimal      double                     char      byte
//   tuple        up to 10 bytes, count in `len`
//   pair         x, y (int64)               money     int64 ten-thousandths
//   series kinds Series* + position in `index`
//   bitset       Series* (32 bytes)
//   word kinds   Symbol* + binding Context*; `index` caches the entry slot
//   object       Context*                   function/native  FunctionRecord*
//   datatype     type code (0..41)          error     ErrorRecord*
//   time         seconds int64, nanoseconds int32
//   date         day number int64, nanoseconds of the day int64; zone
//                minutes in `index`; `flags` bit 0 = carries a time of day
//   image        ImageRecord* + position in `index`
//   library, struct: the foreign-function layer's record (src/ffi/)
//   routine      FunctionRecord* whose `routine` is the call record
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace core {

// X(code, enumName, "datatype-name!")
#define PLEXA_TYPES(X)                                                          \
  X(0, None, "none!") X(1, Unset, "unset!") X(2, Logic, "logic!")              \
  X(3, Integer, "integer!") X(4, Decimal, "decimal!") X(5, Char, "char!")      \
  X(6, Tuple, "tuple!") X(7, Pair, "pair!") X(8, String, "string!")            \
  X(9, Binary, "binary!") X(10, Block, "block!") X(11, Word, "word!")          \
  X(12, SetWord, "set-word!") X(13, GetWord, "get-word!")                      \
  X(14, LitWord, "lit-word!") X(15, Refinement, "refinement!")                 \
  X(16, Paren, "paren!") X(17, Path, "path!") X(18, File, "file!")             \
  X(19, Url, "url!") X(20, Email, "email!") X(21, Issue, "issue!")             \
  X(22, Tag, "tag!") X(23, Object, "object!") X(24, Function, "function!")     \
  X(25, Native, "native!") X(26, Op, "op!") X(27, Datatype, "datatype!")       \
  X(28, Error, "error!") X(29, Time, "time!") X(30, Date, "date!")             \
  X(31, Money, "money!") X(32, Image, "image!") X(33, Vector, "vector!")       \
  X(34, Bitset, "bitset!") X(35, SetPath, "set-path!")                         \
  X(36, GetPath, "get-path!") X(37, LitPath, "lit-path!")                      \
  X(38, Library, "library!") X(39, Routine, "routine!") X(40, Struct, "struct!")

enum class Type : uint8_t {
#define PLEXA_ENUM(code, name, text) name = code,
  PLEXA_TYPES(PLEXA_ENUM)
#undef PLEXA_ENUM
};

constexpr int kTypeCount = 41;      // cell codes 0..40
constexpr int kPortTypeCode = 41;   // what `type?` reports for a port object

// The type name table: codes 0..40 and "port!" at 41.
const char* typeName(int code);

struct Series;
struct Symbol;
struct Context;
struct FunctionRecord;
struct ErrorRecord;
struct ImageRecord;

constexpr uint8_t kDateHasTime = 1;  // date flags bit: carries a time of day
constexpr int kMaxTupleLength = 10;

struct Value {
  Type type;
  uint8_t len;     // tuple: component count
  uint8_t flags;   // date: kDateHasTime
  uint8_t spare;
  int32_t index;   // series/image position; word slot cache; date zone
  union {
    int64_t i;
    double d;
    uint8_t bytes[16];
    struct { int64_t x, y; } pair;
    struct { int64_t seconds; int32_t nanos; } time;
    struct { int64_t day; int64_t nanosOfDay; } date;
    struct { Symbol* sym; Context* binding; } word;
    Series* series;
    Context* context;
    FunctionRecord* func;
    ErrorRecord* error;
    ImageRecord* image;
    void* record;
    int32_t code;    // datatype
    int32_t flag;    // logic
  } u;

  // Copies move the cell as three 8-byte words. A cell is often built or
  // patched field by field just before it is copied; word-sized copies let
  // the processor forward those stores, where one 16-byte load spanning
  // several smaller stores would stall.
  Value() = default;
  Value(const Value& o) noexcept { copyWords(o); }
  Value& operator=(const Value& o) noexcept {
    copyWords(o);
    return *this;
  }
  // The cell with the given header type and payload words, as whole words.
  void setWords(uint64_t header, uint64_t w1, uint64_t w2) noexcept {
    __builtin_memcpy(reinterpret_cast<char*>(this), &header, 8);
    __builtin_memcpy(reinterpret_cast<char*>(this) + 8, &w1, 8);
    __builtin_memcpy(reinterpret_cast<char*>(this) + 16, &w2, 8);
  }

 private:
  void copyWords(const Value& o) noexcept {
    uint64_t w0, w1, w2;
    __builtin_memcpy(&w0, reinterpret_cast<const char*>(&o), 8);
    __builtin_memcpy(&w1, reinterpret_cast<const char*>(&o) + 8, 8);
    __builtin_memcpy(&w2, reinterpret_cast<const char*>(&o) + 16, 8);
    setWords(w0, w1, w2);
  }
};
static_assert(sizeof(Value) == 24, "the value cell is 24 bytes");
static_assert(offsetof(Value, index) == 4 && offsetof(Value, u) == 8, "cellHeader packs this layout");

// ---- Type classes -------------------------------------------------------

inline bool isWordType(Type t) { return t >= Type::Word && t <= Type::Refinement; }
inline bool isAnyString(Type t) {
  return t == Type::String || (t >= Type::File && t <= Type::Tag);
}
inline bool isBlockType(Type t) {  // series of cells
  return t == Type::Block || t == Type::Paren || t == Type::Path ||
         (t >= Type::SetPath && t <= Type::LitPath);
}
inline bool isSeriesType(Type t) {  // carries a Series* and a position
  return isAnyString(t) || isBlockType(t) || t == Type::Binary;
}
[[gnu::always_inline]] inline bool isFunctionType(Type t) {
  return t == Type::Function || t == Type::Native || t == Type::Routine;
}

// ---- Constructors ------------------------------------------------------
// Each writes the cell as three whole words, unused bytes zero.

// The header as one little-endian word: type, len, flags, spare, index.
inline uint64_t cellHeader(Type t, uint8_t len = 0, uint8_t flags = 0, int32_t index = 0) {
  return (uint64_t)t | (uint64_t)len << 8 | (uint64_t)flags << 16 | (uint64_t)(uint32_t)index << 32;
}
inline Value makeCell(uint64_t header, uint64_t w1, uint64_t w2 = 0) { Value v; v.setWords(header, w1, w2); return v; }
template <class P>
inline uint64_t pointerWord(P* p) { return (uint64_t)reinterpret_cast<uintptr_t>(p); }

inline Value makeNone() { return makeCell(0, 0, 0); }
inline Value makeUnset() { return makeCell(cellHeader(Type::Unset), 0); }
inline Value makeLogic(bool b) { return makeCell(cellHeader(Type::Logic), b ? 1 : 0); }
inline Value makeInteger(int64_t i) { return makeCell(cellHeader(Type::Integer), (uint64_t)i); }
inline Value makeDecimal(double d) {
  uint64_t bits;
  __builtin_memcpy(&bits, &d, 8);
  return makeCell(cellHeader(Type::Decimal), bits);
}
inline Value makeChar(uint8_t c) { return makeCell(cellHeader(Type::Char), c); }
inline Value makeMoney(int64_t tenThousandths) { return makeCell(cellHeader(Type::Money), (uint64_t)tenThousandths); }
inline Value makePair(int64_t x, int64_t y) { return makeCell(cellHeader(Type::Pair), (uint64_t)x, (uint64_t)y); }
inline Value makeDatatype(int code) { return makeCell(cellHeader(Type::Datatype), (uint32_t)code); }
// Four components; a fourth of 255 gives a three-component tuple.
inline Value makeTuple(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  return makeCell(cellHeader(Type::Tuple, a == 255 ? 3 : 4),
                  (uint64_t)r | (uint64_t)g << 8 | (uint64_t)b << 16 | (uint64_t)a << 24);
}
inline Value makeTime(int64_t seconds, int32_t nanos) {
  return makeCell(cellHeader(Type::Time), (uint64_t)seconds, (uint32_t)nanos);
}
// A date from its day number (kept within the date range below);
// seconds (0..86399), nanos and zone only count when hasTime.
Value makeDate(int64_t day, bool hasTime, int64_t seconds, int32_t nanos, int32_t zoneMinutes);
inline int64_t dateSeconds(const Value& v) {
  int64_t s = v.u.date.nanosOfDay / 1000000000;
  int64_t r = v.u.date.nanosOfDay % 1000000000;
  if (r < 0) s -= 1;
  return s;
}
inline int32_t dateNanos(const Value& v) {
  int64_t r = v.u.date.nanosOfDay % 1000000000;
  return (int32_t)(r < 0 ? r + 1000000000 : r);
}
inline int32_t dateZone(const Value& v) { return v.index; }
inline bool dateHasTime(const Value& v) { return v.flags & kDateHasTime; }

inline Value makeObject(Context* ctx) { return makeCell(cellHeader(Type::Object), pointerWord(ctx)); }
inline Value makeFunctionValue(Type t, FunctionRecord* f) { return makeCell(cellHeader(t), pointerWord(f)); }
inline Value makeSeriesValue(Type t, Series* s, int32_t index = 0) {
  return makeCell(cellHeader(t, 0, 0, index), pointerWord(s));
}
inline Value makeErrorValue(ErrorRecord* e) { return makeCell(cellHeader(Type::Error), pointerWord(e)); }
// A word of kind t (word!..refinement!), unbound.
Value makeWord(Type t, const char* spelling);
Value makeWord(Type t, const char* spelling, size_t length);
Value makeWordSym(Type t, Symbol* sym, Context* binding = nullptr);

// The truth rule of every conditional: none, unset and false are false.
inline bool isTrue(const Value& v) {
  return !(v.type == Type::None || v.type == Type::Unset ||
           (v.type == Type::Logic && v.u.flag == 0));
}

// Calendar: days since 1-Jan-1970, proleptic Gregorian.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d);
// Dates stay within the years -kMaxDateYear..kMaxDateYear: the calendar
// arithmetic is exact and cannot overflow there, and a date molds to a year
// that reads back unchanged. Day numbers beyond it saturate at its ends.
constexpr int64_t kMaxDateYear = 1000000000000;
int64_t clampDayNumber(__int128 day);
// Days from civil with each field first clamped to +-kMaxDateYear (so
// any 64-bit fields are safe), the result kept within the date range.
int64_t dayNumberOf(int64_t y, int64_t m, int64_t d);
void civilFromDays(int64_t z, int64_t& y, int& m, int& d);
inline int weekdayOf(int64_t day) { return (int)(((day + 3) % 7 + 7) % 7) + 1; }

}  // namespace core
