#pragma once

#include "appraisal/workplan/WorkplanEducator.h"

#include <QString>

#include <optional>

// Reads the educator of a work plan or descriptor window as the data routine
// labelled procedure. Nothing when the educator cannot be read, after its
// message or error report has been shown.
std::optional<workplan::PlanHeader> LoadPlanHeader(const QString& windowName, const QString& procedure,
                                                           qint64 educatorId);
