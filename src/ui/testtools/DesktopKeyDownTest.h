#pragma once

namespace Toolkit {
class GRoot;
}

namespace GameUi {

// The testers' keyboard on the desktop: 1 opens or closes the test screen, 2 switches the
// language, A to F jump the board and the UFO. The main screen starts it in test mode off the
// phones and stops it when it goes; keys typed into a text input are left to the input.
class DesktopKeyDownTest {
  public:
    static constexpr const char* logTag = "On Desktop KeyDown, keyCode=";

    // Subscribes OnKeyDownTest to the stage's key presses (once, however often it is called).
    static void OnInit(Toolkit::GRoot& stage);
    // Ends the subscription.
    static void OnDestroy();
    static void OnKeyDownTest(int key);

  private:
    DesktopKeyDownTest() = delete;
};

}  // namespace GameUi
