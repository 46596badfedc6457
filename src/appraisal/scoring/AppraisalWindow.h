#pragma once

#include "appraisal/paging/PagedStandardWindow.h"
#include "appraisal/scoring/AppraisalVariant.h"
#include "appraisal/scoring/AppraisalHeader.h"
#include "appraisal/scoring/SavedScores.h"
#include "appraisal/standards/StandardRows.h"
#include "common/SliceSave.h"

#include <optional>

class QCheckBox;

namespace scoring {

// One educator's scores of the data year, one performance standard at a
// time: frmTelvo_DevelopmentAppraisal (the appraiser's) and
// frmTelvo_SelfAppraisal (the educator's own) are this window in the two
// variants.
class AppraisalWindow : public appraisal::PagedStandardWindow {
    Q_OBJECT

public:
    explicit AppraisalWindow(const AppraisalVariant& variant, QWidget* parent = nullptr);
    ~AppraisalWindow() override;

    QPushButton* cmdRatingGuide = nullptr;
    QCheckBox* chkEmailMode = nullptr;

protected:
    void SetupGrid() override;
    void FormReset() override;
    bool getEducatorData() override;
    bool loadStandard() override;
    bool saveStandard() override;
    QString saveQuestion() const override;
    void showSaved() override;

private:
    void gridPL_Change(int col, int row);
    void gridPL_KeyNotInList(int col, int row, const QString& typed);
    void chkEmailMode_Click();
    bool notificationMode() const;
    StandardSlice slice() const;

    const AppraisalVariant& m_variant;
    qint64 m_UserEdID = -98;
    std::vector<AppraiserRecipient> m_appraisers;
    QString m_educatorName;
    std::optional<standards::StandardSheet> m_standard;
    SliceSave m_saved;
    // The notice on notifications is given at the first tick only.
    bool m_notificationNoticeGiven = false;
};

}  // namespace scoring
