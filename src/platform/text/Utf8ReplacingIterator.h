#pragma once

#include <cstddef>
#include <iterator>
#include <string_view>

#include "platform/text/Utf8.h"

namespace engine {

// Walks bytes as Utf8::Decode would give them (each byte that starts no well-formed sequence reads
// as the three bytes of U+FFFD), without making the decoded copy, which for damaged data is up to
// three times the size of the bytes.
class Utf8ReplacingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = char;

    static Utf8ReplacingIterator Begin(std::string_view bytes) { return Utf8ReplacingIterator(bytes, 0); }
    static Utf8ReplacingIterator End(std::string_view bytes) { return Utf8ReplacingIterator(bytes, bytes.size()); }

    char operator*() const { return replaced_ ? kReplacement[offset_] : bytes_[position_ + offset_]; }

    Utf8ReplacingIterator& operator++() {
        if (++offset_ == unitLength_) {
            position_ += replaced_ ? 1 : unitLength_;
            offset_ = 0;
            ReadUnit();
        }
        return *this;
    }
    Utf8ReplacingIterator operator++(int) {
        Utf8ReplacingIterator before = *this;
        ++*this;
        return before;
    }

    friend bool operator==(const Utf8ReplacingIterator& a, const Utf8ReplacingIterator& b) {
        return a.position_ == b.position_ && a.offset_ == b.offset_;
    }

private:
    static constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

    Utf8ReplacingIterator(std::string_view bytes, std::size_t position) : bytes_(bytes), position_(position) {
        ReadUnit();
    }

    // The sequence (or the one ill-formed byte) that starts at position_.
    void ReadUnit() {
        if (position_ >= bytes_.size()) {
            unitLength_ = 0;
            replaced_ = false;
            return;
        }
        const std::size_t length = Utf8::SequenceLength(bytes_, position_);
        replaced_ = length == 0;
        unitLength_ = replaced_ ? kReplacement.size() : length;
    }

    std::string_view bytes_;
    std::size_t position_ = 0;
    std::size_t offset_ = 0;
    std::size_t unitLength_ = 0;
    bool replaced_ = false;
};

}  // namespace engine
