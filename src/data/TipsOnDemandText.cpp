/*
 * Shows one message at a time and blanks it after a delay. The delayed call names CleanTextField
 * as text, so that string must match the entry in the method table.
 */
#include "data/TipsOnDemandText.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

const engine::MethodTable& TipsOnDemandText::methods() const {
    static const auto table =
        engine::MethodTable::Of<TipsOnDemandText>({{"CleanTextField", &TipsOnDemandText::CleanTextField}});
    return table;
}

void TipsOnDemandText::CustomTipsText(const std::string& customText) {
    // Drops the timer of the message before. Otherwise a text shown 3 s after another would vanish
    // after 1 s, when the first timer ran out.
    CancelInvoke("CleanTextField");
    if (tipsText) tipsText->text(customText);
    Invoke("CleanTextField", kShowSeconds);
}

void TipsOnDemandText::CleanTextField() {
    if (tipsText) tipsText->text(std::string());
}

std::string TipsOnDemandText::shown() const { return tipsText ? tipsText->text() : std::string(); }

TipsOnDemandText* TipsOnDemandText::Find() {
    // No world yet (the record's own tests): nowhere to show anything.
    if (!engine::Runtime::Exists()) return nullptr;
    engine::GameObject* holder = engine::GameObject::FindWithTag(kTag);
    // A missing object and an object without this component end alike: one warning and null, which
    // callers must test for.
    TipsOnDemandText* line = holder != nullptr ? holder->GetComponent<TipsOnDemandText>() : nullptr;
    if (line == nullptr) engine::Log::Warning("No tip line (\"TipsOnDemand\") in this scene; message not shown");
    return line;
}
