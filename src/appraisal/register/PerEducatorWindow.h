#pragma once

#include <QtGlobal>

// A window that the register opens for one educator (EducatorWindows.h), on
// the record window that fits it: its public EducatorID is the record the
// window works on, an EdID of Educators.
template <typename RecordBase>
class PerEducatorWindow : public RecordBase {
public:
    using RecordBase::RecordBase;

    // The educator the window opens for; set before the window is shown.
    void setEducatorID(qint64 educatorId) { this->setRecordID(educatorId); }
    qint64 EducatorID() const { return this->recordID(); }
};
