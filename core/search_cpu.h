#pragma once

// Which vector loops this processor can run; checked once.
namespace torvane::search {

// AVX-512 with byte permutes and byte compression (F, BW, VL, VBMI, VBMI2).
bool HasAvx512Vbmi2();

}  // namespace torvane::search
