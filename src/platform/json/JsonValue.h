#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class JsonObject;

// One JSON value: null, a boolean, a number (a double), a string, an array or an object.
class JsonValue {
public:
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    JsonValue() = default;
    JsonValue(bool value) : kind_(Kind::Boolean), boolean_(value) {}
    JsonValue(int value) : kind_(Kind::Number), number_(value) {}
    // A float is widened to double: 0.15f is kept (and written) as 0.150000005960464.
    JsonValue(float value) : kind_(Kind::Number), number_(static_cast<double>(value)) {}
    JsonValue(double value) : kind_(Kind::Number), number_(value) {}
    JsonValue(std::string value) : kind_(Kind::String), string_(std::move(value)) {}
    JsonValue(std::string_view value) : kind_(Kind::String), string_(value) {}
    JsonValue(const char* value) : kind_(Kind::String), string_(value) {}
    JsonValue(JsonObject value);
    static JsonValue Array(std::vector<JsonValue> items);

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(const JsonValue& other);
    JsonValue& operator=(JsonValue&& other) noexcept;
    ~JsonValue();

    Kind kind() const { return kind_; }
    bool IsNull() const { return kind_ == Kind::Null; }
    bool IsBoolean() const { return kind_ == Kind::Boolean; }
    bool IsNumber() const { return kind_ == Kind::Number; }
    bool IsString() const { return kind_ == Kind::String; }
    bool IsArray() const { return kind_ == Kind::Array; }
    bool IsObject() const { return kind_ == Kind::Object; }

    // Each reads its own kind; another kind reads as false, 0 or empty.
    bool AsBoolean() const { return kind_ == Kind::Boolean && boolean_; }
    double AsNumber() const { return kind_ == Kind::Number ? number_ : 0.0; }
    const std::string& AsString() const { return string_; }
    const std::vector<JsonValue>& AsArray() const { return array_; }
    const JsonObject& AsObject() const;

    // The compact text form, as the save document holds it.
    std::string ToString() const;
    void AppendTo(std::string& out) const;

    friend bool operator==(const JsonValue& a, const JsonValue& b);

private:
    Kind kind_ = Kind::Null;
    bool boolean_ = false;
    double number_ = 0.0;
    std::string string_;
    std::vector<JsonValue> array_;
    std::unique_ptr<JsonObject> object_;
};

}  // namespace engine
