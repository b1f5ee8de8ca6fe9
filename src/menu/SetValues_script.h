#pragma once

#include <array>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Prefab.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

// One row of the stats board: limit, price, step, a slider for the current value and the price's
// currency icon. The row object's name picks the layout ("Recoil", "FireRate", "BodyKill", any other).
class SetValues_script : public engine::Behaviour {
public:
    engine::Handle<engine::Text> maxValueText;
    engine::Handle<engine::Text> costValueText;
    engine::Handle<engine::Text> upgradeValueText;
    engine::Handle<engine::Text> weaponCost;
    engine::Handle<engine::Slider> currentValueSlider;
    engine::Handle<engine::Transform> currencyPlaceHolder;
    // The shop manager's currency icons, taken when first needed.
    std::array<engine::Prefab, 3> costIcons;

    void Start() override;

    // The decimal row.
    void SetValues(int currencyVar, const std::string& costVar, const std::string& upgradeVar, float maxVar,
                   float currentVa);
    // The integer row.
    void SetValues(int currencyVar, const std::string& costVar, const std::string& upgradeVar, int maxVar,
                   int currentVa);
    // The text row.
    void SetValues(int currencyVar, const std::string& costVar, const std::string& upgradeVar, const std::string& maxVar,
                   const std::string& currentVa);
    // The price row.
    void SetValues(int currencyVar, int costVale);

    // Leaves exactly one icon, the currency's; none for a currency outside 0 to 2.
    void InstantiateAndReplaceCurrency(int curency);

private:
    void TakeCostIcons();
    void SetSlider(float maxValue, float value);
    static void SetText(const engine::Handle<engine::Text>& text, const std::string& value);
    bool iconsTaken_ = false;
};
