#include "platform/core/MethodTable.h"


#include "platform/core/Log.h"

namespace engine {

void MethodTable::Add(BoundMethod method) {
    for (const BoundMethod& m : methods_) {
        if (m.name == method.name) {
            // Two members under one name is a slip in the table; the first one stays.
            Log::Error("By-name method '" + method.name + "' is bound twice in one class");
            return;
        }
    }
    methods_.push_back(std::move(method));
}

const BoundMethod* MethodTable::Find(const std::string& name) const {
    for (const MethodTable* table = this; table != nullptr; table = table->base_) {
        for (const BoundMethod& m : table->methods_)
            if (m.name == name) return &m;
    }
    return nullptr;
}

}  // namespace engine
