#pragma once

#include "assessment/progress/AssessmentProgress.h"

#include <QColor>

namespace assessment {

// The background of a state's cell in the progress grid: green when
// complete, amber when begun, red without answers.
QColor ProgressStateColour(ProgressState state);

}  // namespace assessment
