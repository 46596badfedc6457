#pragma once

#include "appraisal/register/RegisterTestSchool.h"
#include "appraisal/register/frmTelvo_EducatorData.h"
#include "appraisal/register/frmTelvo_Educators.h"
#include "platform/grid/GridSheet.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <vector>

// What a window the register opened saw of its opening.
struct OpenedWindow {
    EducatorWindow window;
    qint64 educatorId = 0;
    bool modal = false;
};

// A per-educator window for the tests: records how it was opened, runs the
// test's step while it is open (a chooser's save, say) and closes itself.
// Window is QDialog, or a real window whose signals the register listens to.
template <typename Window>
class FakeWindow : public Window {
public:
    FakeWindow(OpenedWindow opened, std::vector<OpenedWindow>& log, std::function<void(Window&)> whileOpen)
        : m_opened(opened), m_log(log), m_whileOpen(std::move(whileOpen))
    {
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        Window::showEvent(event);
        QTimer::singleShot(0, this, [this] {
            m_opened.modal = this->isModal() && QApplication::activeModalWidget() == this;
            m_log.push_back(m_opened);
            if (m_whileOpen)
                m_whileOpen(*this);
            this->accept();
        });
    }

private:
    OpenedWindow m_opened;
    std::vector<OpenedWindow>& m_log;
    std::function<void(Window&)> m_whileOpen;
};

// The register shown for a user of the test school, driven as the user
// drives it.
class RegisterWindowTest : public RegisterTestSchool {
protected:
    // Signs the user in and shows the register, active, with its list loaded.
    frmTelvo_Educators* openRegister(int userId)
    {
        signIn(userId);
        if (!ShowEducatorRegister())
            return nullptr;
        frmTelvo_Educators* window = currentRegister();
        window->activateWindow();
        EXPECT_TRUE(waitFor([window] { return window->isActiveWindow(); }));
        return window;
    }

    static frmTelvo_Educators* currentRegister()
    {
        frmTelvo_Educators* found = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* window = qobject_cast<frmTelvo_Educators*>(widget); window && window->isVisible())
                found = window;
        return found;
    }

    // Registers the fake for a window; its log is opened().
    void fakeWindow(EducatorWindow window)
    {
        registerEducatorWindow(window, [this, window](qint64 educatorId) {
            return std::make_unique<FakeWindow<QDialog>>(OpenedWindow{window, educatorId, false}, m_opened,
                                                         std::function<void(QDialog&)>());
        });
    }
    // Registers the real appraiser chooser for the Appraiser command, with the
    // test's step run while it is open.
    void fakeAppraiserChooser(std::function<void(frmTelvo_EducatorData&)> whileOpen)
    {
        registerEducatorWindow(EducatorWindow::Appraiser, [this, whileOpen](qint64 educatorId) {
            auto chooser = std::make_unique<FakeWindow<frmTelvo_EducatorData>>(
                OpenedWindow{EducatorWindow::Appraiser, educatorId, false}, m_opened, whileOpen);
            chooser->setEducatorID(educatorId);
            return chooser;
        });
    }
    void fakeEveryWindow()
    {
        for (int kind = 0; kind < EducatorWindowCount; ++kind)
            fakeWindow(static_cast<EducatorWindow>(kind));
    }
    const std::vector<OpenedWindow>& opened() const { return m_opened; }

    // The list row that holds the educator; 0 when it is not listed.
    static int rowOf(const frmTelvo_Educators& window, int edId)
    {
        return std::max(0, window.gridEducator->FindInColumn(5, 1, -1, QString::number(edId)));
    }

    // A mouse click on a cell of the list, as the user makes it.
    static void clickCell(grid::GridSheet& sheet, int col, int row)
    {
        QTableView* view = sheet.view();
        const QModelIndex index = view->model()->index(row - 1, col - 1);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    }
    static void clickEducator(frmTelvo_Educators& window, int edId)
    {
        const int row = rowOf(window, edId);
        ASSERT_GT(row, 0) << "educator " << edId << " is not listed";
        clickCell(*window.gridEducator, 1, row);
    }
    // A click on a column header of the list.
    static void clickHeader(grid::GridSheet& sheet, int col)
    {
        QHeaderView* header = sheet.view()->horizontalHeader();
        const QPoint at(header->sectionViewportPosition(col - 1) + header->sectionSize(col - 1) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }

    // Shown in the window's own terms: not hidden by the rules.
    static bool shown(const QPushButton* button) { return !button->isHidden(); }

private:
    std::vector<OpenedWindow> m_opened;
};
