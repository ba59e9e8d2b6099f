#pragma once
// After code that used 256-bit vector instructions (Qt's start-up does, in the
// libraries it loads), the processor keeps the upper halves of the vector
// registers marked in use, and every later SSE instruction of the process runs
// several times slower. One vzeroupper clears that state; call it after such
// code and before heavy arithmetic.
#if defined(__x86_64__) && defined(__AVX__)
#include <immintrin.h>
#endif

namespace obliczenia {

#if defined(__x86_64__) && !defined(__AVX__) && (defined(__GNUC__) || defined(__clang__))
// Compiled for AVX whatever the build's own target; called only where the
// processor has AVX (the instruction does not exist elsewhere).
__attribute__((target("avx"))) inline void ZerujGorneRejestryAvx() {
  __builtin_ia32_vzeroupper();
}
#endif

inline void WyczyscStanWektorowy() {
#if defined(__x86_64__) && defined(__AVX__)
  _mm256_zeroupper();
#elif defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
  if (__builtin_cpu_supports("avx"))
    ZerujGorneRejestryAvx();
#endif
}

} // namespace obliczenia
