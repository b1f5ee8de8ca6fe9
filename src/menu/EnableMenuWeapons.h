#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

class ManyRaycasterImageDisable;
class MenuTrainingZombieSpawner;

// The training zone's trigger volume: the player stepping in takes up the equipped weapons and
// the fire controls and lets training zombies come; stepping out puts it all away.
class EnableMenuWeapons : public engine::Behaviour {
public:
    static constexpr const char* kTrainingCanvasTag = "CameraSlider";
    static constexpr const char* kPlayerTag = "Player";

    engine::Handle<engine::GameObject> weaponControls;
    engine::Handle<engine::GameObject> trainingCanvas;
    // The training slider, taken on entry.
    engine::Handle<engine::Slider> cameraSlider;
    engine::Handle<MenuTrainingZombieSpawner> mtzs;
    // Found at start; not used.
    engine::Handle<ManyRaycasterImageDisable> mrIDisable;
    engine::Handle<engine::Image> aimImage;
    engine::Handle<engine::Image> shootImage;
    engine::Handle<engine::Image> reloadImage;
    static inline bool menuZone = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    static void ResetStaticState() { menuZone = false; }

private:
    // Inside: the slider, the weapons and the fire controls show and spawning is on.
    void SwitchTraining(bool inside);
    engine::GameObject* Slider() const;
    mutable bool warnedNoCanvas_ = false;
};
