#pragma once

#include "common/chooser/PersonChooserConfig.h"

namespace appraisal {

// What the two panel choosers share: the control names built on the panel's
// word ("Appraiser", "ResourcePerson") and the archived question, which
// speaks of an educator in both.
chooser::PersonChooserConfig::Names PanelChooserNames(const QString& panelWord);
QString PanelArchivedQuestion();

}  // namespace appraisal
