// The `checksum` native: picks the CRC, Internet checksum, table hash, MD5,
// SHA-1 or HMAC form from its refinements and checks their arguments.
#include <strings.h>
#include "core/error.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/eval.h"
#include "eval/registry.h"
#include "natives/digest.h"

namespace natives {
using namespace core;

namespace {

const uint8_t* bytesOf(const Value& v) {
  return reinterpret_cast<const uint8_t*>(v.u.series->chars() + seriesPos(v));
}

// The refinement's first argument, or null when the refinement is not used.
const Value* refinementArg(Value* args, int count, const char* name) {
  int slot;
  if (!eval::hasRefinement(args, count, name, &slot) || slot >= count) return nullptr;
  return &args[slot];
}

// /method word: md5 or sha1, in any letter case.
DigestKind methodOf(const Value& word) {
  if (word.type != Type::Word && word.type != Type::LitWord)
    raiseExpectArg("checksum", "word", "word!");
  const char* name = word.u.word.sym->text;
  if (strcasecmp(name, "md5") == 0) return DigestKind::Md5;
  if (strcasecmp(name, "sha1") == 0) return DigestKind::Sha1;
  raiseError("invalid-arg", name);
}

// checksum data /tcp /secure /hash size /method word /key key-value
void nChecksum(Value& out, Value* args, int count) {
  const Value& data = args[0];
  if (!isAnyString(data.type) && data.type != Type::Binary)
    raiseExpectArg("checksum", "data", "any-string!");
  const uint8_t* bytes = bytesOf(data);
  size_t n = (size_t)seriesRemaining(data);

  const Value* method = refinementArg(args, count, "method");
  bool md5 = method && methodOf(*method) == DigestKind::Md5;
  bool secure = eval::hasRefinement(args, count, "secure");

  if (const Value* key = refinementArg(args, count, "key")) {
    if (!isAnyString(key->type)) raiseExpectArg("checksum", "key-value", "any-string!");
    DigestKind kind = md5 && !secure ? DigestKind::Md5 : DigestKind::Sha1;
    uint8_t mac[kSha1Size];
    hmac(kind, bytesOf(*key), (size_t)seriesRemaining(*key), bytes, n, mac);
    out = makeBinary(mac, digestSize(kind));
    return;
  }
  if (method || secure) {
    DigestKind kind = md5 ? DigestKind::Md5 : DigestKind::Sha1;
    uint8_t sum[kSha1Size];
    digest(kind, bytes, n, sum);
    out = makeBinary(sum, digestSize(kind));
    return;
  }
  if (eval::hasRefinement(args, count, "tcp")) {
    out = makeInteger(internetChecksum(bytes, n));
    return;
  }
  if (const Value* size = refinementArg(args, count, "hash")) {
    if (size->type != Type::Integer) raiseExpectArg("checksum", "size", "integer!");
    uint32_t hash = tableHash(bytes, n);
    out = makeInteger(size->u.i > 1 ? (int64_t)(hash % (uint64_t)size->u.i) : 0);
    return;
  }
  out = makeInteger(crc24Checksum(bytes, n));
}

const eval::NativeImpl kChecksumNatives[] = {{"checksum", nChecksum}};
NATIVE_LIST(kChecksumNatives);

}  // namespace
}  // namespace natives
