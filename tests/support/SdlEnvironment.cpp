#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// SDL keeps some state for the whole process once a subsystem was started; shutting it down
// at the end keeps the leak checker's report to real leaks.
class SdlEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { SDL_Quit(); }
};

const auto* const kSdlEnvironment = ::testing::AddGlobalTestEnvironment(new SdlEnvironment);

}  // namespace
