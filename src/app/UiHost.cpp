/*
 * Sets up the UI toolkit for one host: packed files, the stage, its sounds and a behaviour that
 * advances it. Time comes in through the driver, which passes the engine clock's delta to Update;
 * input comes in through OnInput, which turns engine events into stage calls; drawing leaves
 * through Draw or DrawFrame. The toolkit's packages, object factory and context are static state,
 * so the destructor clears them, taking down the stage before the packages.
 */
#include "app/UiHost.h"

#include "app/PackedUiFiles.h"
#include "app/UiSoundBridge.h"
#include "framework/SDialogManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineClock.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/InputEvent.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TtfTextRasterizer.h"
#include "platform/toolkit/GRoot.h"
#include "platform/toolkit/UIContext.h"
#include "platform/toolkit/UIObjectFactory.h"
#include "platform/toolkit/UIPackage.h"
#include "platform/toolkit/UITypes.h"

namespace App {

// Persistent objects live as long as the world; the host may go first, so the driver only
// holds a pointer the host clears.
class UiHost::Driver final : public Platform::Behaviour {
  public:
    // Null once the host is gone; Update then does nothing, so the component can stay on its
    // object.
    UiHost* host = nullptr;
    void Update() override {
        if (host != nullptr) host->Update(Platform::Engine::Clock().deltaTime());
    }
};

UiHost::UiHost(Platform::Renderer& renderer, const std::filesystem::path& resourceDir)
    : renderer_(renderer), rasterizer_(Platform::TtfTextRasterizer::FromResources(resourceDir)) {
    // The root is static toolkit state, set before anything else is built; UiSoundBridge reads it
    // later for sounds that are not packed.
    Toolkit::UIPackage::SetResourceRoot(resourceDir);
    files_ = std::make_unique<PackedUiFiles>();
    stage_ = std::make_shared<Toolkit::GRoot>(
        &renderer_, rasterizer_.get(),
        Platform::Vec2{Toolkit::GRoot::kDesignWidth, Toolkit::GRoot::kDesignHeight});
    sound_ = std::make_unique<UiSoundBridge>();
    // Without a running engine there is no frame loop to attach to: driver_ stays null and the
    // stage advances only when someone calls Update.
    if (Platform::Engine::IsRunning()) {
        Platform::FrameLoop& loop = Platform::Engine::Loop();
        // An object or driver left by an earlier host in the same world is reused, so a second
        // driver is not added beside it.
        Platform::PersistentObject* object = loop.Find("[Stage]");
        if (object == nullptr) object = &loop.CreatePersistentObject("[Stage]");
        driver_ = object->GetComponent<Driver>();
        if (driver_ == nullptr) driver_ = &object->AddComponent<Driver>();
        driver_->host = this;
    }
}

UiHost::~UiHost() {
    if (driver_ != nullptr) driver_->host = nullptr;
    stage_->RemoveChildren(true);
    stage_.reset();
    sound_.reset();
    // Nothing made from a package is alive any more.
    Toolkit::UIPackage::RemoveAllPackages();
    // Released after RemoveAllPackages, so no package outlives the files object that the
    // constructor made before any were loaded here.
    files_.reset();
    Toolkit::UIObjectFactory::Clear();
    Toolkit::UIContext::Reset();
}

void UiHost::Update(float dt) {
    stage_->Update(dt);
}

void UiHost::Draw() {
    stage_->Draw();
}

void UiHost::DrawFrame(Platform::Color clear) {
    renderer_.BeginFrame(clear);
    stage_->Draw();
    renderer_.EndFrame();
}

int UiHost::ToolkitKey(int engineKey) {
    namespace EK = Platform::Key;
    namespace TK = Toolkit::Key;
    switch (engineKey) {
        case EK::Backspace:
            return TK::Backspace;
        case EK::Tab:
            return TK::Tab;
        case EK::Return:
            return TK::Enter;
        case EK::Escape:
            return TK::Escape;
        case EK::Delete:
            return TK::Delete;
        case EK::Left:
            return TK::Left;
        case EK::Right:
            return TK::Right;
        case EK::Up:
            return TK::Up;
        case EK::Down:
            return TK::Down;
        case EK::Home:
            return TK::Home;
        case EK::End:
            return TK::End;
        case EK::Back:
            return TK::Back;
        default:
            // Keys with no case above keep their engine code, so a letter reaches the stage as it
            // came.
            return engineKey;
    }
}

void UiHost::OnInput(const Platform::InputEvent& event) {
    using Kind = Platform::InputEvent::Kind;
    switch (event.kind) {
        case Kind::TouchBegin:
            stage_->TouchBegin(event.touchId, event.position);
            break;
        case Kind::TouchMove:
            stage_->TouchMove(event.touchId, event.position);
            break;
        case Kind::TouchEnd:
            stage_->TouchEnd(event.touchId, event.position);
            break;
        // The stage sees the key first, repeats included; the dialog check below compares the
        // engine's code, not the translated one.
        case Kind::KeyDown:
            stage_->KeyDown(ToolkitKey(event.keyCode));
            // Back (Android) and Escape close the top dialog as its close button would; a key
            // held down closes one dialog, not one per repeat.
            if ((event.keyCode == Platform::Key::Escape || event.keyCode == Platform::Key::Back) &&
                !event.repeat) {
                Master::SDialogManager::instance().OnBackKey();
            }
            break;
        case Kind::TextInput:
            stage_->TextInput(event.text);
            break;
        case Kind::Wheel:
            stage_->MouseWheel(event.position, event.wheel);
            break;
        case Kind::Quit:
            break;
    }
}

}  // namespace App
