#pragma once
// The sample screen of every widget, built from its package and filled as a screen of the game would be.

#include "package_support.h"
#include "platform/ui/component.h"

/// The kit and the sample package, built once for the test program.
const BuiltPackages& samplePackages();
/// Builds "ui://sample/SampleScreen" on the root and fills its list; none when the packages failed.
platform::Ref<platform::ui::Component> openSampleScreen();
