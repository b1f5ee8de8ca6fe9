/*
 * Keeps the fill fraction within 0..1 as it is stored.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"

namespace engine {

void Image::fillAmount(float value) { fillAmount_ = Mathf::Clamp01(value); }

}  // namespace engine
