#include "platform/EngineSetup.h"

#include <memory>

#include "platform/anim/AnimatorSystem.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlAudioBackend.h"
#include "platform/core/Runtime.h"
#include "platform/fx/FxSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedInputBackend.h"
#include "platform/input/SdlInputBackend.h"
#include "platform/physics/PhysicsParticleProbe.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/render/RenderSystem.h"
#include "platform/services/GameServicesPump.h"
#include "platform/ui/UISystem.h"

namespace engine {

void InstallSubsystems(Runtime& runtime, const EngineConfig& config) {
    const bool windowed = !config.headless && config.window;
    // The renderer reads the window's events first thing in the frame and draws last.
    if (windowed) runtime.AddSubsystem(std::make_unique<RenderSystem>(config.window));
    auto* input = runtime.AddSubsystem(std::make_unique<InputSystem>());
    if (config.inputScript) input->SetBackend(std::make_unique<ScriptedInputBackend>(*config.inputScript));
    else if (windowed) input->SetBackend(std::make_unique<SdlInputBackend>(*config.window));
    runtime.AddSubsystem(std::make_unique<UISystem>());
    auto* audio = runtime.AddSubsystem(std::make_unique<AudioSystem>());
    if (windowed) {
        if (auto speakers = SdlAudioBackend::Open()) audio->SetBackend(std::move(speakers));
    }
    runtime.AddSubsystem(std::make_unique<AnimatorSystem>());
    auto* fx = runtime.AddSubsystem(std::make_unique<FxSystem>());
    fx->SetCollisionProbe(std::make_unique<PhysicsParticleProbe>());
    // A headless frame stands for 1/60 s however fast it runs: it gives the store up to
    // that long, so a seeded run repeats. A window never waits for the store.
    const auto storeWait = config.headless ? std::chrono::microseconds(16667) : std::chrono::microseconds(0);
    runtime.AddSubsystem(std::make_unique<GameServicesPump>(storeWait));
    runtime.AddSubsystem(std::make_unique<PhysicsSystem>());
}

}  // namespace engine
