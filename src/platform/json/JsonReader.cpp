/*
 * Turns JSON text into a JsonObject by feeding the events of nlohmann's parser to TreeBuilder,
 * which keeps a stack of open containers and adds each finished one to its parent. Both entry
 * points share ParseRange and differ only in the iterators they pass. A handler that returns false
 * stops the parse; that, a syntax error or an exception gives an empty result.
 */
#include "platform/json/JsonReader.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/text/Utf8ReplacingIterator.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Builds JsonObject trees from the parser's events; refuses a top level that is not an object
// and nesting beyond the limit, which stops the parse at once.
class TreeBuilder final : public nlohmann::json_sax<Json> {
public:
    explicit TreeBuilder(int maxDepth) : maxDepth_(maxDepth) {}

    std::optional<JsonObject> TakeRoot() { return std::move(root_); }

    bool null() override { return Add(JsonValue()); }
    bool boolean(bool value) override { return Add(JsonValue(value)); }
    // The parser hands over signed integers only for texts with a minus, so a 0 here was "-0".
    bool number_integer(number_integer_t value) override {
        return Add(JsonValue(value == 0 ? -0.0 : static_cast<double>(value)));
    }
    // Every number is held as a double, so integers beyond 2^53 may be rounded.
    bool number_unsigned(number_unsigned_t value) override { return Add(JsonValue(static_cast<double>(value))); }
    bool number_float(number_float_t value, const string_t&) override { return Add(JsonValue(value)); }
    bool string(string_t& value) override { return Add(JsonValue(std::move(value))); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open(true); }
    bool key(string_t& value) override {
        // Waits in the frame until the value arrives, also while a nested container is built in
        // frames above it.
        stack_.back().key = std::move(value);
        return true;
    }
    bool end_object() override {
        Frame frame = Close();
        // Close has already popped the frame, so an empty stack means the outermost object just
        // ended.
        if (stack_.empty()) {
            root_ = std::move(frame.object);
            return true;
        }
        return Add(JsonValue(std::move(frame.object)));
    }

    bool start_array(std::size_t) override { return Open(false); }
    bool end_array() override {
        Frame frame = Close();
        // Open refuses an array at the top level, so a parent frame is there to take this one.
        return Add(JsonValue::Array(std::move(frame.array)));
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // A container still being read: objects fill object and key, arrays fill array.
    struct Frame {
        bool isObject = true;
        JsonObject object;
        std::vector<JsonValue> array;
        std::string key;
    };

    bool Open(bool isObject) {
        if (stack_.empty() && (!isObject || root_)) return false;
        // Checked before the push: with a limit of 64, the 64th level opens and the 65th is
        // refused.
        if (static_cast<int>(stack_.size()) >= maxDepth_) return false;
        stack_.push_back(Frame{isObject, {}, {}, {}});
        return true;
    }

    Frame Close() {
        Frame frame = std::move(stack_.back());
        stack_.pop_back();
        return frame;
    }

    bool Add(JsonValue value) {
        // A bare value at the top level, such as the text 42, has no container to go into.
        if (stack_.empty()) return false;
        Frame& top = stack_.back();
        // A repeated key keeps its first place but takes the last value, as Set replaces in place.
        if (top.isObject) top.object.Set(top.key, std::move(value));
        else top.array.push_back(std::move(value));
        return true;
    }

    int maxDepth_;
    std::vector<Frame> stack_;
    std::optional<JsonObject> root_;
};

template <typename Iterator>
std::optional<JsonObject> ParseRange(Iterator first, Iterator last, int maxDepth) {
    TreeBuilder builder(maxDepth);
    try {
        // The parser by default also requires the input to end after the value, so trailing text
        // fails.
        if (!Json::sax_parse(first, last, &builder)) return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return builder.TakeRoot();
}

}  // namespace

std::optional<JsonObject> JsonReader::ParseObject(std::string_view text, int maxDepth) {
    return ParseRange(text.data(), text.data() + text.size(), maxDepth);
}

std::optional<JsonObject> JsonReader::ParseObjectReplacingIllFormed(std::string_view bytes, int maxDepth) {
    return ParseRange(Utf8ReplacingIterator::Begin(bytes), Utf8ReplacingIterator::End(bytes), maxDepth);
}

}  // namespace engine
