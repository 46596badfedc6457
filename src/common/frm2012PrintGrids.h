#pragma once

#include "common/PaperLayout.h"
#include "common/PrintOptions.h"

#include <QDialog>
#include <QString>

#include <array>
#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace grid {
class GridSheet;
}
namespace print {
class Printer;
class PrinterQuery;
struct SystemPrinters;
}

// The print dialog of both programs ("Print Options"). The caller hands over
// its grid, presets the options and title lines and shows the dialog
// modally; the user may change printer, copies, page-number position, margins
// and options, then prints or leaves with Done.
//
// Nothing reaches the printer before the user has confirmed the page count:
// the title lines and the grid are measured first, the job starts after Yes.
// The window never waits on the printing service: the system's printers join
// the list when the service answers, and the PDF file printer is there from
// the start. While the service does not list them, the list and the printer
// chosen stay as they are; a refusal to list them is told beside the list.
// A system printer is asked whether it is there and takes jobs, and its job
// is handed over, while the dialog goes on painting; a printer or service
// that does not answer in a few seconds, a printer gone or refusing, a job
// refused and a job lost are each told in plain words, print nothing and
// keep the dialog open. A job that waits in the queue of a paused printer
// is told as such, and the dialog closes as after any print.
class frm2012PrintGrids : public QDialog {
    Q_OBJECT

public:
    explicit frm2012PrintGrids(QWidget* parent = nullptr);
    ~frm2012PrintGrids() override;

    // The grid to print; the caller's, neither owned nor freed here.
    grid::GridSheet* pGrid = nullptr;
    // Print the grid's cell lines.
    bool pPrintGrid = false;

    // Title line pNo (from 1; line 0 is never printed), printed above the grid
    // on every page. A line never set prints as an empty line. Throws
    // std::out_of_range for a pNo below 0.
    void SetPrintTitle(int pNo, const QString& pFontName, double pFontSize, bool pFontBold,
                       const QString& pText);

    // The options as chosen so far.
    const PrintSettings& settings() const { return m_settings; }

    // The controls, as the callers and the printing run address them.
    QGroupBox* framePrinter = nullptr;
    QComboBox* cboPrinter = nullptr;
    QLabel* lblPrinterList = nullptr;  // why the service did not list its printers
    QGroupBox* frameSize = nullptr;
    std::array<QRadioButton*, 2> optSize{};  // A4, A3
    QGroupBox* frameOrientation = nullptr;
    std::array<QRadioButton*, 2> optOrientation{};  // Portrait, Landscape
    QGroupBox* frameCopies = nullptr;
    QLabel* txtCopies = nullptr;  // shows the copies
    QScrollBar* VScrollCopies = nullptr;  // -99 (top) to -1: the copies are minus its value
    QGroupBox* framePrintToFit = nullptr;
    std::array<QRadioButton*, 2> optPrintToFit{};  // Normal, Print-To-Fit
    QLabel* lblPrintToFit = nullptr;
    QGroupBox* frameMargins = nullptr;
    QLabel* lbltxtMmTop = nullptr;
    QLineEdit* txtMmTop = nullptr;
    QLabel* lbltxtMmBot = nullptr;
    QLineEdit* txtMmBot = nullptr;
    QLabel* lbltxtMmLeft = nullptr;
    QLineEdit* txtMmLeft = nullptr;
    QLabel* lbltxtMmRight = nullptr;
    QLineEdit* txtMmRight = nullptr;
    QLabel* lblMargins = nullptr;
    QGroupBox* framePrintPNo = nullptr;
    QComboBox* cboPrintPNo = nullptr;
    QGroupBox* framControl = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdDone = nullptr;

public Q_SLOTS:
    // Done, Esc and the close box do nothing while a print is under way: it
    // ends first, and what it tells is told over the dialog.
    void reject() override;

private:
    void buildControls();
    void Form_Load();
    void FillPrinterList();
    void askForSystemPrinters();
    void systemPrintersAnswered(const print::SystemPrinters& system);
    void optSize_Click(int index);
    void optOrientation_Click(int index);
    void optPrintToFit_Click(int index);
    void cboPrintPNo_Change();
    void VScrollCopies_Change();
    void cmdPrint_Click();
    void cmdDone_Click();

    // True when the margins pass their checks; they are then in twips.
    bool readMargins();
    void PrintGrid();
    // Prints (or, before the job, measures) the title lines from the top
    // margin; gives the top of the grid below them in twips.
    int printTitleLines(print::Printer& printer) const;
    // The name the print job carries.
    QString printJobName() const;

    PrintSettings m_settings;
    print::PrinterQuery* m_printerQuery = nullptr;
    // The user (or the caller) picked a printer before the system's printers
    // came: the pick stays when the list fills.
    bool m_printerPicked = false;
    bool m_printing = false;

    int marginTop = 0;
    int marginBottom = 0;
    int marginLeft = 0;
    int marginRight = 0;

    bool titlesSet = false;
    std::vector<QString> titleFontName;
    std::vector<double> titleFontSize;
    std::vector<bool> titleFontBold;
    std::vector<QString> titleText;
};

// The options every window's Print button presets: A4, portrait,
// print-to-fit, the print title (Arial 10 bold) and today's date (Arial 8
// bold) as title lines 2 and 3, page numbers at the bottom right, grid lines
// as asked.
void PresetStandardPrintOptions(frm2012PrintGrids& dialog, grid::GridSheet& grid, const QString& printTitle,
                                bool gridLines);

// What every window's Print button does: the standard options, and the
// dialog shown modally over parent with the grid in its paper layout.
void PrintGridWithStandardOptions(grid::GridSheet& grid, const QString& printTitle, bool gridLines,
                                  QWidget* parent, const PaperLayout& layout = {});
