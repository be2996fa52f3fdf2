#pragma once

#include <string>

#include "tracking/parameter_builder.h"

/// The smallest facade over the two trackers, as a model for a game's own. The attribution tracker comes first.
namespace Zeltor::Tracking::ZeltTrackingDemo {

void Preload();
void LogEvent(const std::string& name, const ParameterBuilder& builder = {});
void LogAppsflyer(const std::string& name, const ParameterBuilder& builder = {});
void LogFirebase(const std::string& name, const ParameterBuilder& builder = {});
void LogLogin(const std::string& loginType);

}  // namespace Zeltor::Tracking::ZeltTrackingDemo
