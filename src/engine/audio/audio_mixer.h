#pragma once

#include <map>
#include <memory>
#include <string>

namespace Engine {

/// A volume that sources play through, on their way to its parent.
struct AudioGroup {
    /// At this level and below a group is silent.
    static constexpr float kSilentDecibels = -80;

    std::shared_ptr<const AudioGroup> parent;
    float decibels = 0;

    /// The factor of this group and all above it.
    float Gain() const;
};

/// A tree of groups whose volumes are exposed by name.
class AudioMixer {
public:
    std::shared_ptr<const AudioGroup> AddGroup(const std::string& volumeName,
                                               std::shared_ptr<const AudioGroup> parent = nullptr);

    /// Both throw on a name that no group has.
    float Decibels(const std::string& volumeName) const { return Group(volumeName).decibels; }
    void SetDecibels(const std::string& volumeName, float decibels);

private:
    AudioGroup& Group(const std::string& volumeName) const;

    std::map<std::string, std::shared_ptr<AudioGroup>> groups;
};

}  // namespace Engine
