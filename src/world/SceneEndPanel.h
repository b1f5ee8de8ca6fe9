#pragma once

#include "platform/core/Handle.h"
#include "world/FadeToBlackPanel.h"

// A fading end panel that its scene's others reach through Instance, the panel of that kind
// created last; it reads as empty once that panel is gone.
template <class Panel>
class SceneEndPanel : public FadeToBlackPanel {
public:
    static inline engine::Handle<Panel> Instance;

    void Awake() override { Instance = static_cast<Panel*>(this); }
    void OnDestroy() override {
        if (Instance.get() == this) Instance.Reset();
    }

    static void ResetStaticState() { Instance.Reset(); }
};
