#include "data/SaveFields.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/text/NumberText.h"

using engine::NumberText;

namespace {

const std::string& TextOf(const engine::JsonValue& value, std::string& scratch) {
    scratch.clear();
    value.AppendTo(scratch);
    return scratch;
}

struct StoreParsed {
    const std::string& text;
    void operator()(int* target) const { *target = NumberText::ParseInt32(text).value_or(0); }
    void operator()(float* target) const { *target = NumberText::ParseFloat(text).value_or(0.0f); }
    void operator()(bool* target) const { *target = NumberText::ParseBool(text).value_or(false); }
    void operator()(std::string* target) const { *target = text; }
};

}  // namespace

void SaveFields::Write(engine::JsonObject& section, std::span<const Field> fields) {
    for (const Field& field : fields) {
        std::visit([&](auto* target) { section.Set(field.key, engine::JsonValue(*target)); }, field.target);
    }
}

void SaveFields::Read(const engine::JsonObject& section, std::span<const Field> fields) {
    std::string scratch;
    for (const auto& [key, value] : section) {
        for (const Field& field : fields) {
            if (field.key == key) {
                std::visit(StoreParsed{TextOf(value, scratch)}, field.target);
                break;
            }
        }
    }
}

const engine::JsonObject* SaveFields::Section(const engine::JsonObject& holder, std::string_view key,
                                              bool& readable) {
    const engine::JsonValue* value = holder.Find(key);
    if (value == nullptr) return nullptr;
    if (!value->IsObject()) {
        engine::Log::Error("Save document: section \"" + std::string(key) + "\" is not an object; skipped");
        readable = false;
        return nullptr;
    }
    return &value->AsObject();
}

int SaveFields::ReadInt(const engine::JsonValue& value, std::string& scratch) {
    return NumberText::ParseInt32(TextOf(value, scratch)).value_or(0);
}
