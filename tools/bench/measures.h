#pragma once

/// Each starts the game afresh and prints its figures. docs/measurements.md says what they mean.
namespace Bench {

void MeasurePanAndZoom();
void MeasureDrops();
void MeasureLevelList();
void MeasureMapLoad();
void MeasureStillScreens();
void MeasureMovingScreens();
void MeasureFirstFrame();
void MeasureMemory();
void MeasureGrowth();

/// That `MeasureGrowth` makes after its warm-up.
inline int growthSwitches = 200;

}  // namespace Bench
