// The calls of lazy_link_test into the two test libraries, compiled apart so
// that their stubs are generated from this object alone.
#include "probe_callers.h"

extern "C" {
double probeMixed(int a, double b, long c, double d, int e, double f, long g, double h, int i, double j,
                  double k, double l, double m, long n);
double probeSumDoubles(int count, ...);
struct ProbeTriple {
  long a, b, c;
};
ProbeTriple probeTriple(long a, long b, long c);
int absentAnswer();
}

double callProbeMixed() { return probeMixed(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14); }
double callProbeSumDoubles() { return probeSumDoubles(9, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0); }
long callProbeTriple() {
  ProbeTriple t = probeTriple(1, 2, 3);
  return t.a * 100 + t.b * 10 + t.c;
}
int callAbsentAnswer() { return absentAnswer(); }
