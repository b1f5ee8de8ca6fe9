/*
 * Writes a fixed greeting at start, or nothing without a linked line.
 */
#include "combat/SkillFeedInfoText.h"

#include "menu/DisplayInfoText.h"

void SkillFeedInfoText::Start() {
    if (dit) dit->infoText = "Hello world";
}
