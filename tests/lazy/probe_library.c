/* A library reached only through lazy stubs: its functions take enough
   integer, floating-point and variadic arguments that any argument register
   the first-call path fails to keep shows up in the result. */
#include <stdarg.h>

double probeMixed(int a, double b, long c, double d, int e, double f, long g, double h, int i, double j,
                  double k, double l, double m, long n) {
  return a + b * 2 + c * 3 + d * 4 + e * 5 + f * 6 + g * 7 + h * 8 + i * 9 + j * 10 + k * 11 + l * 12 + m * 13 +
         n * 14;
}

/* Sums `count` doubles: a variadic call passes their number in al. */
double probeSumDoubles(int count, ...) {
  va_list args;
  va_start(args, count);
  double sum = 0;
  for (int i = 0; i < count; i++) sum += va_arg(args, double) * (i + 1);
  va_end(args);
  return sum;
}

/* A struct returned through the hidden pointer in rdi. */
struct ProbeTriple {
  long a, b, c;
};
struct ProbeTriple probeTriple(long a, long b, long c) {
  struct ProbeTriple t = {c, b, a};
  return t;
}
