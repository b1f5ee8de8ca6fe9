/*
 * Start takes the balance as a baseline, so only later changes count; each one moves nextEmit to
 * 0.8 s after it is noticed.
 */
#include "menu/OnTextValueChanged_Script.h"

#include "data/Player_Data.h"
#include "platform/core/Time.h"

void OnTextValueChanged_Script::Start() {
    textField = GetComponent<engine::Text>();
    oldvalue = textField ? textField->text() : std::string();
    oldZolars = Player_Data::Zollar();
}

void OnTextValueChanged_Script::Update() {
    if (Player_Data::Zollar() == oldZolars) return;
    oldZolars = Player_Data::Zollar();
    nextEmit = engine::Time::time() + kEmitDelay;
}
