#pragma once

#include "appraisal/register/PerEducatorWindow.h"
#include "common/chooser/PersonChooserWindow.h"

namespace appraisal {
// The appraiser chooser's configuration: educators chosen from Educators by
// the appraised educator's designation, kept in Telvo_Educator_Appraiser.
chooser::PersonChooserConfig AppraiserChooserConfig();
}  // namespace appraisal

// The window in which an educator's appraiser for the year is chosen.
class frmTelvo_EducatorData : public PerEducatorWindow<chooser::PersonChooserWindow> {
public:
    explicit frmTelvo_EducatorData(QWidget* parent = nullptr);
};
