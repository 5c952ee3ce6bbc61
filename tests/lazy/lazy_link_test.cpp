// Calls through generated lazy stubs: the first call loads the library and
// keeps every argument register, later calls go straight through, and a
// library that cannot be loaded raises not-available instead of crashing.
#include <gtest/gtest.h>
#include <string>
#include "core/error.h"
#include "probe_callers.h"

TEST(LazyLink, FirstAndLaterCallsKeepTheirArguments) {
  for (int round = 0; round < 2; round++) {
    EXPECT_EQ(callProbeMixed(), 1015);
    EXPECT_EQ(callProbeSumDoubles(), 285);
    EXPECT_EQ(callProbeTriple(), 321);
  }
}

TEST(LazyLink, MissingLibraryRaisesNotAvailableEachTime) {
  for (int round = 0; round < 2; round++) {
    try {
      callAbsentAnswer();
      FAIL() << "a call into a missing library returned";
    } catch (const core::ScriptError&) {
      EXPECT_STREQ(core::gErrorState.id, "not-available");
      EXPECT_STREQ(core::gErrorState.arg1, "probe");
      EXPECT_NE(std::string(core::gErrorState.arg2).find("libplexa-absent.so.0"), std::string::npos)
          << core::gErrorState.arg2;
    }
  }
}
