// The inflater against zlib's own inflate on the same streams: prints the
// best of several runs of each, in MB/s of output, and their ratio.
// Build and run (from the repository root, Release flags as in the build):
//   g++ -O3 -DNDEBUG -std=c++20 -Isrc -o /tmp/ib bench/compress.cpp src/natives/{inflate,digest}.cpp -lz
//   /tmp/ib
#include <zlib.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>
#include "natives/inflate.h"

namespace {

constexpr int kRuns = 9;
constexpr size_t kSampleBytes = 32 << 20;

// English-like text: words of a skewed vocabulary, with punctuation and lines.
std::string wordsSample() {
  std::mt19937 rng(1);
  std::vector<std::string> vocabulary;
  for (int i = 0; i < 5000; i++) {
    std::string w;
    int len = 2 + (int)(rng() % 9);
    for (int j = 0; j < len; j++) w += (char)('a' + rng() % 26);
    vocabulary.push_back(w);
  }
  std::string s;
  std::geometric_distribution<int> pick(0.01);
  while (s.size() < kSampleBytes) {
    s += vocabulary[(size_t)pick(rng) % vocabulary.size()];
    uint32_t r = rng() % 40;
    s += r == 0 ? ".\n" : r == 1 ? ", " : " ";
  }
  return s;
}

// Log lines: repeated fields with varying numbers.
std::string logSample() {
  std::mt19937 rng(2);
  auto below = [&](unsigned n) { return (unsigned)(rng() % n); };
  std::string s;
  const char* levels[] = {"INFO", "WARN", "DEBUG", "ERROR"};
  const char* parts[] = {"scheduler", "network", "storage", "cache", "auth"};
  char line[160];
  for (long t = 1700000000; s.size() < kSampleBytes; t += below(3)) {
    std::snprintf(line, sizeof line, "%ld %s [%s] request %u took %u ms from 10.0.%u.%u\n", t,
                  levels[below(4)], parts[below(5)], below(100000), below(2000), below(256),
                  below(256));
    s += line;
  }
  return s;
}

// Binary records: little-endian integers that drift slowly, and noise.
std::string recordsSample() {
  std::mt19937 rng(3);
  std::string s;
  uint32_t a = 0, b = 1000;
  while (s.size() < kSampleBytes) {
    a += rng() % 16;
    b ^= rng() & 0x0F0F;
    uint32_t fields[4] = {a, b, (uint32_t)(rng() & 0xFF), (uint32_t)s.size()};
    s.append(reinterpret_cast<const char*>(fields), sizeof fields);
  }
  return s;
}

std::string zlibCompress(const std::string& data) {
  uLongf n = compressBound(data.size());
  std::string out(n, '\0');
  compress2((Bytef*)out.data(), &n, (const Bytef*)data.data(), data.size(), 6);
  out.resize(n);
  return out;
}

double secondsOf(const std::function<void()>& f) {
  auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Best times of two jobs run in turn, so that both see the same machine load.
std::pair<double, double> bestOfEach(const std::function<void()>& a, const std::function<void()>& b) {
  double bestA = 1e9, bestB = 1e9;
  for (int i = 0; i < kRuns; i++) {
    bestA = std::min(bestA, secondsOf(a));
    bestB = std::min(bestB, secondsOf(b));
  }
  return {bestA, bestB};
}

}  // namespace

int main() {
  struct Sample {
    const char* name;
    std::string data;
  } samples[] = {{"words", wordsSample()}, {"log", logSample()}, {"records", recordsSample()}};
  std::printf("%-8s %8s %8s %11s %11s %7s\n", "sample", "MB", "ratio", "ours MB/s", "zlib MB/s",
              "ours/zlib");
  for (const Sample& s : samples) {
    std::string stream = zlibCompress(s.data);
    std::string back(s.data.size(), '\0');
    auto zlibInflate = [&] {
      uLongf n = back.size();
      if (uncompress((Bytef*)back.data(), &n, (const Bytef*)stream.data(), stream.size()) != Z_OK)
        std::puts("zlib failed");
    };
    auto ourInflate = [&](natives::InflatedBytes& out) {
      return natives::inflateZlib((const uint8_t*)stream.data(), stream.size(), SIZE_MAX / 4, out);
    };
    {
      natives::InflatedBytes out;
      if (!ourInflate(out) || out.size() != s.data.size() ||
          std::memcmp(out.data(), s.data.data(), out.size()) != 0)
        std::puts("inflater failed");
    }
    auto [ourTime, zlibTime] = bestOfEach(
        [&] {
          natives::InflatedBytes out;
          ourInflate(out);
        },
        zlibInflate);
    double mb = (double)s.data.size() / 1e6;
    std::printf("%-8s %8.1f %8.2f %11.0f %11.0f %7.2f\n", s.name, mb,
                (double)s.data.size() / (double)stream.size(), mb / ourTime, mb / zlibTime,
                ourTime / zlibTime);
  }
}
