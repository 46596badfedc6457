#pragma once

#include "common/DataRoutine.h"
#include "common/FormTag.h"

#include <QString>
#include <QWidget>

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace grid {
class GridSheet;
}

// The learner list ("Orvan Instrument - Learner List"): every registration,
// the selected learner's assessor of the year, search, print, and the way to
// the assessment's further steps. The reads live in LearnerListQueries.
class frmOrvan_Learners : public QWidget {
    Q_OBJECT

public:
    explicit frmOrvan_Learners(QWidget* parent = nullptr);
    ~frmOrvan_Learners() override;

    // The window's set-up; the list itself loads with the first show.
    void Form_Load();
    // The stored registrations changed (a Register): the list reads them
    // again, now when it is shown, else when it is next shown.
    void RegistrationsChanged();
    // Reads the stored registrations when the list has not read them yet or
    // they changed since; runs through when nothing was due.
    RoutineResult LoadIfDue();
    // A click on a row of the list: the learner is selected.
    void gridLearner_Click(int col, int row);

    qint64 selectedLearnerId() const { return m_selectedId; }
    const QString& selectedLearnerName() const { return m_selectedName; }

    QGroupBox* frameEducators = nullptr;
    grid::GridSheet* gridLearner = nullptr;
    QLabel* lblCountDesc = nullptr;
    QLabel* lblCount = nullptr;
    QGroupBox* frameAssessor = nullptr;
    grid::GridSheet* grdAssessor = nullptr;
    QLabel* lblAssessorCount = nullptr;
    QGroupBox* frameSearch = nullptr;
    QLabel* lblSearch = nullptr;
    QLineEdit* txtSearch = nullptr;
    QLabel* lblSearchBy = nullptr;
    QRadioButton* optSearchName = nullptr;
    QRadioButton* optSearchID = nullptr;
    QPushButton* cmdSearch = nullptr;
    QGroupBox* frmViewLearnersLinkedToAssessor = nullptr;
    QLabel* lblCurrentYear2 = nullptr;
    QLabel* lblCurrentYear = nullptr;
    QPushButton* cmdGuide = nullptr;
    QPushButton* cmdAssignLearnerAssessor = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* cmdExport = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdProgress = nullptr;
    QPushButton* cmdPrintLearnerList = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdDone = nullptr;

Q_SIGNALS:
    // The steps after registration. Whoever answers one shows its window
    // modally over the list before returning; a step nobody answers does
    // nothing.
    void assessorRequested(qint64 learnerId);
    void exportRequested();
    void importRequested();
    void progressRequested(const std::vector<qint64>& listedLearnerIds);
    // "<<Register Learners": the user goes back to the registration window.
    void registrationRequested();
    // Done: the user ends the program.
    void doneRequested();
    // The window is about to close (its close box, the program's end);
    // setting keepOpen keeps it open, as when other work of the program
    // must not be dropped.
    void closing(bool& keepOpen);

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void SetupGrids();
    RoutineResult LoadLearners();
    void cmdSearch_Click();
    void cmdAssignLearnerAssessor_Click();
    void cmdExport_Click();
    void cmdImport_Click();
    void cmdProgress_Click();
    void cmdPrintLearnerList_Click();
    void cmdBack_Click();
    void cmdDone_Click();
    void gridLearner_LeaveRow(int row, int newRow);
    void gridLearner_AfterUserSort();
    void LoadLearnerAssessor();
    // Selects the learner's row again, when the learner is listed, so that
    // the panel shows the learner's assessor as stored now.
    void reselectLearner(qint64 learnerId);
    std::vector<qint64> listedLearnerIds() const;

    FormTag m_tag;
    bool m_reloadOnShow = false;
    qint64 m_selectedId = 0;
    QString m_selectedName;
};
