#pragma once

#include <string>

#include "platform/core/Handle.h"
#include "platform/ui/Text.h"

// A record value written on a board as a plain decimal number. A board's field left empty in the
// scene is skipped. An int's text fits the string's own buffer, so a frame's writes allocate nothing.
class RecordText {
public:
    static void Number(const engine::Handle<engine::Text>& field, int value) {
        if (engine::Text* text = field.get()) text->text(std::to_string(value));
    }
};
