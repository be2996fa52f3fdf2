#pragma once

#include <optional>
#include <string>

#include "engine/platform/preference_store.h"

/// Values that outlive the process. All writes of one frame reach the disk together or not at all.
/// A key that is missing, holds another type or NULL, or an integer that an int can't hold, reads as the default.
/// Any thread.
namespace Engine::Prefs {

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = {});
/// A stored NULL counts as no value.
bool HasKey(const std::string& key);
/// The value as it is stored, NULL included, for the callers that must tell damage from absence.
std::optional<PreferenceStore::Value> Find(const std::string& key);
/// A stored value written out: its text, its digits, or "NULL".
std::string ToText(const PreferenceStore::Value& value);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);
void DeleteKey(const std::string& key);

}  // namespace Engine::Prefs

namespace Engine::Internal {

void LoadPrefs();
/// A commit that fails is logged, and its changes go with the next one.
void CommitPrefs();
/// For a game that goes to the background. A failure is logged.
void SettlePrefs();

}  // namespace Engine::Internal
