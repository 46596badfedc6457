#pragma once

#include "appraisal/paging/PagedStandardWindow.h"
#include "common/SliceSave.h"

// An educator's work plan for the data year, one performance standard at a
// time: the key activities ticked per rated item, and the targets, time
// frame, performance indicators and contextual factors per heading.
class frmTelvo_Workplan : public appraisal::PagedStandardWindow {
    Q_OBJECT

public:
    explicit frmTelvo_Workplan(QWidget* parent = nullptr);

protected:
    void SetupGrid() override;
    void FormReset() override;
    bool getEducatorData() override;
    bool loadStandard() override;
    bool saveStandard() override;
    void layoutGrid() override;

private:
    int storedStandard() const;

    int m_postLevel = 0;
    SliceSave m_saved;
};
