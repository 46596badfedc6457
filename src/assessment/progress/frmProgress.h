#pragma once

#include "common/DataRoutine.h"

#include <QDialog>

#include <vector>

class QGroupBox;
class QPushButton;

namespace grid {
class GridSheet;
}

// The assessment progress of the listed learners: per learner, the state of
// the language and the mathematics assessment, as a word on a coloured cell.
// It only prints, exports and closes.
class frmProgress : public QDialog {
    Q_OBJECT

public:
    explicit frmProgress(QWidget* parent = nullptr);

    // Fills one row per learner, in the order given (the learner list's rows).
    // A failure is reported as the learner list's; the rows filled so far
    // stay.
    RoutineResult LoadProgress(const std::vector<qint64>& learnerIds);

    grid::GridSheet* gridLearner = nullptr;
    QGroupBox* frameControls = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDone = nullptr;

    void cmdPrint_Click();
    void cmdExport_Click();
    void cmdDone_Click();

private:
    void setUpGrid();
};
