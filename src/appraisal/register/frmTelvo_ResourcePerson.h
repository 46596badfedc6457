#pragma once

#include "appraisal/register/PerEducatorWindow.h"
#include "common/chooser/PersonChooserWindow.h"

namespace appraisal {
// The resource-person chooser's configuration: current staff members of the
// categories "Resource Person" and "Circuit Manager", kept in
// Telvo_Educator_ResourcePerson.
chooser::PersonChooserConfig ResourcePersonChooserConfig();
}  // namespace appraisal

// The window in which an educator's resource person for the year is chosen.
class frmTelvo_ResourcePerson : public PerEducatorWindow<chooser::PersonChooserWindow> {
public:
    explicit frmTelvo_ResourcePerson(QWidget* parent = nullptr);
};
