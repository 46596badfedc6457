#pragma once

#include "common/chooser/PersonChooserWindow.h"

namespace assessment {
// The assessor chooser's configuration: current staff members of the
// category "Assessor", kept per learner and year in Orvan_Assessor.
chooser::PersonChooserConfig AssessorChooserConfig();
}  // namespace assessment

// The window in which a registered learner's assessor for the year is chosen.
class frmOrvan_Assesssor : public chooser::PersonChooserWindow {
public:
    explicit frmOrvan_Assesssor(QWidget* parent = nullptr);

    // The learner (Learner_Info.ID) whose assessor is chosen; set before the
    // window is shown.
    void setLearnerID(qint64 learnerId) { setRecordID(learnerId); }
};
