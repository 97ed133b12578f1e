#pragma once
// The orthographic camera fit of ResponsiveView under its other layout name.

#include "ui/ResponsiveView.h"

class ScaleScreen : public ResponsiveView {};
