#pragma once

#include "sdk/core/sdk_settings.h"

/// How an application takes the publisher SDK on board:
///
///     Services::Provide<Services::HttpClient>(client);
///     Services::Provide<Services::Consent>(consent);
///     Vantor::SdkSettings::Current().warehouseUrl = url;  // Optional, as is gatewayUrl.
///
///     game.beforeFirstScene.push_back(Vantor::VantorConfig::Register<MyConfig>);
///     game.beforeFirstScene.push_back(Vantor::BeforeFirstScene);
///     game.afterFirstScene.push_back(Vantor::AfterFirstScene);
///
/// From there it runs by itself. The game talks to `DWHLog` (analytics/dwh_log.h), `VantorConfig`
/// (remoteconfig/vantor_config.h, which shows a config class), `VantorUMP` (consent/vantor_ump.h) and `VantorMain`
/// (core/vantor_main.h).
namespace Vantor {

/// Loads the SDK's store, creates its root object and begins its start-up.
void BeforeFirstScene();
/// Starts the loop that runs the SDK's background work.
void AfterFirstScene();

}  // namespace Vantor
