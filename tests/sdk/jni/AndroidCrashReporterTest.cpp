#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "sdk/imp/AndroidCrashReporter.h"

namespace {

// A failure nobody caught, here on a thread of its own, leaves a line naming it and the app
// in the log before the process ends.
TEST(AndroidCrashReporterDeathTest, AnUncaughtFailureLeavesItsLineInTheLog) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            Sdk::imp::AndroidCrashReporter reporter;
            reporter.Start("app-7");
            reporter.EnableUncaughtHandler();
            std::thread([] { throw std::runtime_error("the cat got lost"); }).join();
        },
        "uncaught failure \\(app app-7\\): the cat got lost");
}

}  // namespace
