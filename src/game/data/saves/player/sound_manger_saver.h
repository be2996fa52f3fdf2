/*
 * Defines what the sound manager needs from a settings store: an on/off switch and a volume for
 * master, music, effects and further channels named by id. The two are separate values, so a
 * channel can be switched off and keep its volume.
 */
#pragma once

#include <string>

namespace Mosaiq {

/// Where the sound manager keeps its settings. Volumes run from 0 to 1. No setter saves.
class SoundMangerSaver {
public:
    virtual ~SoundMangerSaver() = default;

    virtual void SetMasterEnable(bool enable) = 0;
    virtual void SetMasterVolume(float volume) = 0;
    virtual bool GetMasterEnable() const = 0;
    virtual float GetMasterVolume() const = 0;

    virtual void SetMusicEnable(bool enable) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual bool GetMusicEnable() const = 0;
    virtual float GetMusicVolume() const = 0;

    virtual void SetSFXEnable(bool enable) = 0;
    virtual void SetSFXVolume(float volume) = 0;
    virtual bool GetSFXEnable() const = 0;
    virtual float GetSFXVolume() const = 0;

    // An implementation with no such channels still has to answer for any id.
    virtual void SetOtherEnable(const std::string& id, bool enable) = 0;
    virtual void SetOtherVolume(const std::string& id, float volume) = 0;
    virtual bool GetOtherEnable(const std::string& id) const = 0;
    virtual float GetOtherVolume(const std::string& id) const = 0;
};

}  // namespace Mosaiq
