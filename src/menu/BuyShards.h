#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

class ResetSkills_ShowConfirmation;

// The Shards packs, sold for Zollars on a confirmation board (the one on the same object).
class BuyShards : public engine::Behaviour {
public:
    static constexpr const char* kNoZollarsMessage = "Not enough Zollars, kindly visit the Bank";

    int shards500ZolarCost = 1;
    int shards2000ZolarCost = 3;
    int shards5000ZolarCost = 5;
    engine::Handle<ResetSkills_ShowConfirmation> resetSkillManager;

    const engine::MethodTable& methods() const override;
    void Start() override;

    void Buy500Shards() { Buy(500, shards500ZolarCost); }
    void Buy2000Shards() { Buy(2000, shards2000ZolarCost); }
    void Buy5000Shards() { Buy(5000, shards5000ZolarCost); }

private:
    void Buy(int shards, int zollarCost);
};
