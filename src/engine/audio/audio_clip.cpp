/*
 * Loads a sound through the platform's audio device when it is first asked for, and shares one
 * clip per name afterwards.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/assets/assets.h"
#include "engine/platform/platform.h"

namespace Engine {
namespace {

struct LoadedClips {
    std::map<std::string, AudioClip> byName;
};

}  // namespace

AudioClip Assets::LoadClip(const std::string& name) {
    // A load that throws leaves this entry empty, so the next call tries again.
    AudioClip& clip = Global<LoadedClips>().byName[name];
    if (!clip) {
        AudioDevice& device = *Platform::Current().audio;
        const AudioDevice::SoundId sound = device.Load(File("sounds/" + name + ".wav"));
        clip = std::make_shared<const AudioClipData>(AudioClipData{name, sound, device.LengthSeconds(sound)});
    }
    return clip;
}

}  // namespace Engine
