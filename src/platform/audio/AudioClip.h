#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound: mono samples in -1..1 at a sample rate. Shared by every source that plays it.
class AudioClip {
public:
    static AudioClipPtr Create(std::string name, int sampleRate, std::vector<float> samples);

    const std::string& name() const { return name_; }
    int frequency() const { return sampleRate_; }
    int samples() const { return static_cast<int>(samples_.size()); }
    // Seconds.
    float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
    const std::vector<float>& data() const { return samples_; }

private:
    AudioClip(std::string name, int sampleRate, std::vector<float> samples);

    std::string name_;
    int sampleRate_;
    std::vector<float> samples_;
};

}  // namespace engine
