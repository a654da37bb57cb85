#pragma once

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace torvane::bench {

// The bytes of a file, unpacked by gzip when its name ends in .gz; empty when
// it cannot be read. The accuracy benchmarks read their test texts with it.
inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  if (!path.ends_with(".gz")) {
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  std::string bytes;
  FILE* unpacked = popen(("gzip -dc '" + path + "'").c_str(), "r");
  if (unpacked == nullptr) return {};
  std::array<char, 65536> block{};
  std::size_t got = 0;
  while ((got = std::fread(block.data(), 1, block.size(), unpacked)) > 0) {
    bytes.append(block.data(), got);
  }
  pclose(unpacked);
  return bytes;
}

}  // namespace torvane::bench
