#include "menu/SetValues_script.h"

#include "menu/ShopManager.h"
#include "platform/core/Engine.h"
#include "platform/text/NumberText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void SetValues_script::Start() { TakeCostIcons(); }

// A row that was hidden when the scene started never ran Start, so the icons are also taken here.
void SetValues_script::TakeCostIcons() {
    if (iconsTaken_) return;
    if (engine::GameObject* holder = engine::GameObject::FindWithTag(ShopManager::kTag)) {
        if (auto* shop = holder->GetComponent<ShopManager>()) {
            costIcons = shop->costIcons_Currency;
            iconsTaken_ = true;
        }
    }
}

void SetValues_script::SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get(); t != nullptr && t->text() != value) t->text(value);
}

void SetValues_script::SetSlider(float maxValue, float value) {
    if (engine::Slider* slider = currentValueSlider.get()) {
        slider->maxValue(maxValue);
        slider->value(value);
    }
}

void SetValues_script::SetValues(int currencyVar, const std::string& costVar, const std::string& upgradeVar,
                                 float maxVar, float currentVa) {
    InstantiateAndReplaceCurrency(currencyVar);
    SetText(costValueText, costVar);
    // Recoil and fire rate improve downwards, on fixed scales.
    if (name() == "Recoil" || name() == "FireRate") {
        const float scale = name() == "Recoil" ? 2.0f : 1.0f;
        SetText(maxValueText, engine::NumberText::Shortest(scale));
        SetText(upgradeValueText, "-" + upgradeVar);
        SetSlider(scale, currentVa);
        return;
    }
    SetText(maxValueText, engine::NumberText::Shortest(maxVar));
    SetText(upgradeValueText, "+" + upgradeVar);
    SetSlider(maxVar, currentVa);
}

void SetValues_script::SetValues(int currencyVar, const std::string& costVar, const std::string& upgradeVar,
                                 int maxVar, int currentVa) {
    InstantiateAndReplaceCurrency(currencyVar);
    SetText(costValueText, costVar);
    SetText(maxValueText, std::to_string(maxVar));
    SetText(upgradeValueText, "+" + upgradeVar);
    SetSlider(static_cast<float>(maxVar), static_cast<float>(currentVa));
}

void SetValues_script::SetValues(int currencyVar, const std::string& costVar, const std::string& upgradeVar,
                                 const std::string& maxVar, const std::string& currentVa) {
    InstantiateAndReplaceCurrency(currencyVar);
    SetText(costValueText, costVar);
    if (name() == "BodyKill") {
        SetText(maxValueText, currentVa);
        return;
    }
    SetText(maxValueText, maxVar);
    SetText(upgradeValueText, "+" + upgradeVar);
}

void SetValues_script::SetValues(int currencyVar, int costVale) {
    InstantiateAndReplaceCurrency(currencyVar);
    SetText(weaponCost, std::to_string(costVale));
}

void SetValues_script::InstantiateAndReplaceCurrency(int curency) {
    engine::Transform* holder = currencyPlaceHolder.get();
    if (holder == nullptr) return;
    // Every old icon leaves the holder now: a doomed icon still counts as a child until the frame ends,
    // and two redraws in one frame would otherwise keep two icons.
    while (holder->childCount() > 0) {
        engine::Transform* old = holder->GetChild(0);
        old->SetParent(nullptr, false);
        engine::Object::Destroy(&old->gameObject());
    }
    TakeCostIcons();
    if (curency < 0 || curency >= static_cast<int>(costIcons.size()) || !costIcons[curency]) return;
    engine::GameObject* icon =
        engine::Instantiate(costIcons[curency], holder->position(), engine::Quaternion::identity(), holder);
    // The icon takes the holder's size, like every other part of the board.
    if (icon != nullptr) {
        icon->transform().localPosition({0.0f, 0.0f, 0.0f});
        icon->transform().localScale({1.0f, 1.0f, 1.0f});
    }
}
