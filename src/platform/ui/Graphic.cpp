/*
 * Looks up a graphic's rectangle and canvas afresh on each call; asking for the rectangle adds one
 * when missing.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform& Graphic::rectTransform() { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const { return gameObject().GetComponentInParent<Canvas>(); }

}  // namespace engine
