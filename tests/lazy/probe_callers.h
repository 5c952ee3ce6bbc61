// Calls into the lazily loaded test libraries (see probe_library.c).
#pragma once

double callProbeMixed();       // 1*1 + 2*2 + ... + 14*14 = 1015
double callProbeSumDoubles();  // 1*1 + 2*2 + ... + 9*9 = 285
long callProbeTriple();        // 321: the struct comes back reversed
int callAbsentAnswer();        // raises not-available: the library is missing
