#pragma once

#include <string>

/// Values that outlive the process. All writes of one frame reach the disk together or not at all.
/// A key that is missing, or holds another type, reads as the default. Any thread.
namespace Engine::Prefs {

int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);
std::string GetString(const std::string& key, const std::string& defaultValue = {});
bool HasKey(const std::string& key);

void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void SetString(const std::string& key, std::string value);
void DeleteKey(const std::string& key);

}  // namespace Engine::Prefs

namespace Engine::Internal {

void LoadPrefs();
/// A commit that fails is logged, and its changes go with the next one.
void CommitPrefs();

}  // namespace Engine::Internal
