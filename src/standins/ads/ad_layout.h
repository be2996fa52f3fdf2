/*
 * Declares the builders that AdCard::Open and BannerStrip::Open run on a newly created root.
 */
#pragma once

#include "services/ads/mediation_sdk.h"
#include "standins/ads/ad_card.h"

namespace StandIns {

AdCard& BuildAdCard(Engine::SceneObject& root, AdCard::Kind kind);
void BuildBanner(Engine::SceneObject& root, Services::BannerEdge edge);

}  // namespace StandIns
