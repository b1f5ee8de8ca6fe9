#include "world/AttractPointWalker.h"

void AttractPointWalker::DestroyHipAttractPoint() {
    if (hipAttractPoint) engine::Object::Destroy(hipAttractPoint.get());
    hipAttractorDestroyed = true;
}
