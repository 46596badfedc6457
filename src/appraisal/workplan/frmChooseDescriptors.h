#pragma once

#include "appraisal/paging/PagedStandardWindow.h"
#include "common/SliceSave.h"

// The choice, standard by standard, of the rated items (descriptors) an
// educator is appraised on in the data year: each item of the shown standard
// with "Yes" or "No".
class frmChooseDescriptors : public appraisal::PagedStandardWindow {
    Q_OBJECT

public:
    explicit frmChooseDescriptors(QWidget* parent = nullptr);

protected:
    void SetupGrid() override;
    void FormReset() override;
    bool getEducatorData() override;
    bool loadStandard() override;
    bool saveStandard() override;

private:
    SliceSave m_saved;
};
