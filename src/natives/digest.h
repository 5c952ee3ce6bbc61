// Checksums and digests of byte strings: the CRC-24 variant, the Internet
// checksum, the case-blind table hash, Adler-32, MD5, SHA-1 and their HMACs.
#pragma once
#include <cstddef>
#include <cstdint>

namespace natives {

constexpr size_t kMd5Size = 16;
constexpr size_t kSha1Size = 20;
constexpr size_t kDigestBlock = 64;  // MD5 and SHA-1 both work on 64-byte blocks

// MD5 (RFC 1321), fed in pieces of any size.
class Md5 {
 public:
  Md5();
  void update(const uint8_t* data, size_t n);
  void finish(uint8_t out[kMd5Size]);

 private:
  uint32_t state_[4];
  uint64_t total_ = 0;
  uint8_t pending_[kDigestBlock];
};

// SHA-1 (FIPS 180-1), fed in pieces of any size. Uses the processor's SHA
// instructions where it has them.
class Sha1 {
 public:
  Sha1();
  void update(const uint8_t* data, size_t n);
  void finish(uint8_t out[kSha1Size]);

 private:
  uint32_t state_[5];
  uint64_t total_ = 0;
  uint8_t pending_[kDigestBlock];
};

// Chooses the SHA-1 rounds: the processor's SHA instructions when `on` and
// available, else the portable ones. Returns whether the instructions are in
// use. Tests call it to check both paths.
bool useSha1Instructions(bool on);

enum class DigestKind { Md5, Sha1 };
inline size_t digestSize(DigestKind k) { return k == DigestKind::Md5 ? kMd5Size : kSha1Size; }

// The whole-input digest; writes digestSize(kind) bytes.
void digest(DigestKind kind, const uint8_t* data, size_t n, uint8_t* out);
// HMAC (RFC 2104) with a 64-byte block; writes digestSize(kind) bytes.
void hmac(DigestKind kind, const uint8_t* key, size_t keyLen, const uint8_t* data, size_t n,
          uint8_t* out);

// The plain checksum: a 24-bit CRC (polynomial 0x864CFB, MSB first) seeded
// with the length plus the first byte. 0 for no bytes.
uint32_t crc24Checksum(const uint8_t* data, size_t n);
// The Internet checksum (RFC 1071): one's complement of the folded sum of
// big-endian 16-bit words. 65535 for no bytes.
uint32_t internetChecksum(const uint8_t* data, size_t n);
// Bob Jenkins' lookup2 hash of the bytes mapped to upper case (letters and
// the Windows-1252 accented letters), so that it ignores case.
uint32_t tableHash(const uint8_t* data, size_t n);
// Adler-32 (RFC 1950), the zlib stream's check value; AVX2 where available.
uint32_t adler32(const uint8_t* data, size_t n);

}  // namespace natives
