/*
 * Builds and runs a modal dialog that prints a caller's grid. buildControls creates the frames and
 * wires each control to a handler that copies its choice into m_settings. Form_Load then sets
 * default margins, resets the title lines and starts a printer query whose answer replaces the
 * starting printer list, keeping the user's pick where it can. Print checks the margins, the
 * page-number choice and the printer before PrintGrid runs. PrintGrid measures the title block and
 * paginates the grid, asks for confirmation, and only then opens the job and draws every page of
 * every copy. The two free functions preset the standard options and show the dialog.
 */
#include "common/frm2012PrintGrids.h"

#include "common/DataRoutine.h"
#include "common/PrintOptions.h"
#include "common/WindowControls.h"
#include "common/WindowPlacement.h"
#include "common/modExtendedMsgBox.h"
#include "platform/clock/Clock.h"
#include "platform/dialogs/StepUnderWay.h"
#include "platform/grid/GridSheet.h"
#include "platform/grid/PrintRun.h"
#include "platform/print/PrintError.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterList.h"
#include "platform/print/PrinterQuery.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {
// Used both as the dialog's object name and as the source named in PrintGrid's error reports.
const QString WindowName = u"frm2012PrintGrids"_s;

// A frame of two option buttons, the first selected.
QGroupBox* optionFrame(const QString& name, const QString& caption, std::array<QRadioButton*, 2>& options,
                       const QString& first, const QString& second, const QString& optionName)
{
    auto* frame = new QGroupBox(caption);
    frame->setObjectName(name);
    auto* layout = new QVBoxLayout(frame);
    options[0] = new QRadioButton(first, frame);
    options[1] = new QRadioButton(second, frame);
    for (int i = 0; i < 2; ++i) {
        // Each button is named optionName_index, so optSize gives optSize_0 for A4 and optSize_1
        // for A3.
        options[i]->setObjectName(u"%1_%2"_s.arg(optionName).arg(i));
        layout->addWidget(options[i]);
    }
    // This runs inside buildControls before the toggled handlers are connected, so it calls no
    // handler and m_settings keeps its starting values for these choices.
    options[0]->setChecked(true);
    return frame;
}
}  // namespace

frm2012PrintGrids::frm2012PrintGrids(QWidget* parent) : QDialog(parent)
{
    setObjectName(WindowName);
    OpenInsideScreen(*this);
    setWindowTitle(u"Print Options"_s);
    buildControls();
    // Form_Load runs in the constructor, so a caller's presets (as in PresetStandardPrintOptions)
    // come after the defaults and override them.
    Form_Load();
}

frm2012PrintGrids::~frm2012PrintGrids() = default;

void frm2012PrintGrids::buildControls()
{
    framePrinter = new QGroupBox(u"Select Printer"_s);
    framePrinter->setObjectName(u"framePrinter"_s);
    cboPrinter = new QComboBox(framePrinter);
    cboPrinter->setObjectName(u"cboPrinter"_s);
    // Hidden until systemPrintersAnswered reports that listing was forbidden.
    lblPrinterList = new QLabel(print::listForbiddenDescription(), framePrinter);
    lblPrinterList->setObjectName(u"lblPrinterList"_s);
    lblPrinterList->setWordWrap(true);
    lblPrinterList->hide();
    auto* printerLayout = new QVBoxLayout(framePrinter);
    printerLayout->addWidget(cboPrinter);
    printerLayout->addWidget(lblPrinterList);

    frameSize = optionFrame(u"frameSize"_s, u"Select Paper Size Option"_s, optSize, u"A4"_s, u"A3"_s,
                            u"optSize"_s);
    frameOrientation = optionFrame(u"frameOrientation"_s, u"Select Orientation Option"_s,
                                   optOrientation, u"Portrait"_s, u"Landscape"_s, u"optOrientation"_s);

    frameCopies = new QGroupBox(u"Copies"_s);
    frameCopies->setObjectName(u"frameCopies"_s);
    txtCopies = new QLabel(u"1"_s, frameCopies);
    txtCopies->setObjectName(u"txtCopies"_s);
    txtCopies->setAlignment(Qt::AlignCenter);
    VScrollCopies = new QScrollBar(Qt::Vertical, frameCopies);
    VScrollCopies->setObjectName(u"VScrollCopies"_s);
    // The copies are the negated value, and the top of a vertical bar is its minimum, so moving up
    // adds copies: -1 gives 1 copy and the top end -99 gives 99.
    VScrollCopies->setRange(-99, -1);
    VScrollCopies->setSingleStep(1);
    VScrollCopies->setPageStep(1);
    // VScrollCopies_Change is not connected yet, so txtCopies was given "1" by hand to match this
    // starting value.
    VScrollCopies->setValue(-1);
    VScrollCopies->setFixedHeight(40);
    auto* copiesLayout = new QHBoxLayout(frameCopies);
    copiesLayout->addWidget(txtCopies);
    copiesLayout->addWidget(VScrollCopies);

    framePrintToFit = optionFrame(u"framePrintToFit"_s, u"Select Print-To-Fit Option"_s, optPrintToFit,
                                  u"Normal"_s, u"Print-To-Fit *"_s, u"optPrintToFit"_s);
    lblPrintToFit = new QLabel(u"* Reduced up to 60%, if does not fit, returns to 100%"_s, framePrintToFit);
    lblPrintToFit->setObjectName(u"lblPrintToFit"_s);
    framePrintToFit->layout()->addWidget(lblPrintToFit);

    frameMargins = new QGroupBox(u"Page Margins Options (mm)"_s);
    frameMargins->setObjectName(u"frameMargins"_s);
    auto* marginsLayout = new QGridLayout(frameMargins);
    // Each margin takes two grid columns: the label at column*2 and the box at column*2+1. Column
    // 1 puts Left and Right beside Top and Bottom, and each label is named "lbl" plus its box's
    // name, e.g. lbltxtMmTop.
    auto marginBox = [&](QLabel*& label, QLineEdit*& box, const QString& name, const QString& caption,
                         int row, int column) {
        label = new QLabel(caption, frameMargins);
        label->setObjectName(u"lbl"_s + name);
        box = new QLineEdit(frameMargins);
        box->setObjectName(name);
        box->setMaximumWidth(60);
        marginsLayout->addWidget(label, row, column * 2);
        marginsLayout->addWidget(box, row, column * 2 + 1);
    };
    marginBox(lbltxtMmTop, txtMmTop, u"txtMmTop"_s, u"Top:"_s, 0, 0);
    marginBox(lbltxtMmBot, txtMmBot, u"txtMmBot"_s, u"Bottom:"_s, 1, 0);
    marginBox(lbltxtMmLeft, txtMmLeft, u"txtMmLeft"_s, u"Left:"_s, 0, 1);
    marginBox(lbltxtMmRight, txtMmRight, u"txtMmRight"_s, u"Right:"_s, 1, 1);
    lblMargins = new QLabel(u"* Right & Bottom Margins exclude printer restrictions."_s, frameMargins);
    lblMargins->setObjectName(u"lblMargins"_s);
    // The note spans all four columns of row 2, under both pairs of boxes.
    marginsLayout->addWidget(lblMargins, 2, 0, 1, 4);

    framePrintPNo = new QGroupBox(u"Select Print 'Page # of #' Option"_s);
    framePrintPNo->setObjectName(u"framePrintPNo"_s);
    cboPrintPNo = new QComboBox(framePrintPNo);
    cboPrintPNo->setObjectName(u"cboPrintPNo"_s);
    // cboPrintPNo_Change casts the index straight to PageNumberPosition, so this item order must
    // match that enum, with index 0 as Do Not Print.
    cboPrintPNo->addItems({u"Do Not Print"_s, u"Top - Left"_s, u"Top - Centre"_s, u"Top - Right"_s,
                           u"Bottom - Left"_s, u"Bottom - Centre"_s, u"Bottom - Right"_s});
    (new QVBoxLayout(framePrintPNo))->addWidget(cboPrintPNo);

    framControl = new QGroupBox;
    framControl->setObjectName(u"framControl"_s);
    cmdPrint = CommandButton(u"cmdPrint"_s, u"Print"_s);
    cmdDone = CommandButton(u"cmdDone"_s, u"Done"_s);
    auto* controlLayout = new QHBoxLayout(framControl);
    controlLayout->addWidget(cmdPrint);
    controlLayout->addWidget(cmdDone);

    auto* rows = new QVBoxLayout(this);
    // The dialog is held at its layout's size hint and cannot be resized.
    rows->setSizeConstraint(QLayout::SetFixedSize);
    rows->addWidget(framePrinter);
    auto addRow = [rows](std::initializer_list<QWidget*> frames) {
        auto* row = new QHBoxLayout;
        for (QWidget* frame : frames)
            row->addWidget(frame);
        rows->addLayout(row);
    };
    addRow({frameSize, frameOrientation, frameCopies});
    addRow({framePrintToFit, frameMargins});
    addRow({framePrintPNo, framControl});

    // Only the button that turns on calls its handler, so a switch within a pair calls it once,
    // with the index of the newly checked button.
    for (int i = 0; i < 2; ++i) {
        connect(optSize[i], &QRadioButton::toggled, this, [this, i](bool on) { if (on) optSize_Click(i); });
        connect(optOrientation[i], &QRadioButton::toggled, this,
                [this, i](bool on) { if (on) optOrientation_Click(i); });
        connect(optPrintToFit[i], &QRadioButton::toggled, this,
                [this, i](bool on) { if (on) optPrintToFit_Click(i); });
    }
    connect(cboPrintPNo, &QComboBox::currentIndexChanged, this, [this] { cboPrintPNo_Change(); });
    // Any index change not made under a QSignalBlocker counts as a pick, which
    // systemPrintersAnswered then keeps.
    connect(cboPrinter, &QComboBox::currentIndexChanged, this, [this] { m_printerPicked = true; });
    connect(VScrollCopies, &QScrollBar::valueChanged, this, [this] { VScrollCopies_Change(); });
    connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(cmdDone, &QPushButton::clicked, this, [this] { cmdDone_Click(); });
}

void frm2012PrintGrids::Form_Load()
{
    // Margins default to 8 mm top and left and 0 bottom and right. The title vectors shrink to the
    // single unused slot 0, so SetPrintTitle numbers lines from 1.
    pPrintGrid = false;
    txtMmTop->setText(u"8"_s);
    txtMmBot->setText(u"0"_s);
    txtMmLeft->setText(u"8"_s);
    txtMmRight->setText(u"0"_s);
    titlesSet = false;
    titleFontName.assign(1, QString());
    titleFontSize.assign(1, 0.0);
    titleFontBold.assign(1, false);
    titleText.assign(1, QString());
    cboPrintPNo->setCurrentIndex(0);
    // Set directly as well: after addItems the combo already sits at index 0, so setting index 0
    // emits no change signal.
    m_settings.pageNumbers = PageNumberPosition::DoNotPrint;
    FillPrinterList();
}

void frm2012PrintGrids::FillPrinterList()
{
    // Until the service answers, the list offers what is known without it:
    // the printer of the run's last print and the PDF file printer.
    const QString known = print::currentPrinterName(print::SystemPrinters{});
    {
        // The blocker keeps these changes from firing currentIndexChanged, so filling the list is
        // not taken as the user's pick.
        const QSignalBlocker quiet(cboPrinter);
        cboPrinter->clear();
        // When the last printer is the PDF printer itself, the list holds it once, at index 0.
        if (known != print::pdfPrinterName())
            cboPrinter->addItem(known);
        cboPrinter->addItem(print::pdfPrinterName());
        cboPrinter->setCurrentIndex(0);
    }
    m_printerPicked = false;
    // The query is parented to the dialog. Its answered signal fills the list through
    // systemPrintersAnswered, and askForSystemPrinters asks the same query again, so
    // FillPrinterList must have run first.
    m_printerQuery = new print::PrinterQuery(this);
    connect(m_printerQuery, &print::PrinterQuery::answered, this, &frm2012PrintGrids::systemPrintersAnswered);
}

void frm2012PrintGrids::askForSystemPrinters() { m_printerQuery->askAgain(); }

void frm2012PrintGrids::systemPrintersAnswered(const print::SystemPrinters& system)
{
    using Listing = print::SystemPrinters::Listing;
    // The note shows only for Forbidden, and any other answer hides it again.
    lblPrinterList->setVisible(system.listing == Listing::Forbidden);
    // A list the service did not give is no reason to drop a printer: the
    // one chosen is asked whether it is ready when the user prints.
    if (system.listing != Listing::Listed)
        return;
    // Before any pick, the system's current printer is wanted; after one, the text chosen in the
    // list.
    const QString wanted = m_printerPicked ? cboPrinter->currentText() : print::currentPrinterName(system);
    const QSignalBlocker quiet(cboPrinter);
    cboPrinter->clear();
    cboPrinter->addItems(print::installedPrinters(system));
    const int found = cboPrinter->findText(wanted, Qt::MatchExactly);
    // A picked printer that is gone makes way for none: the next print goes
    // where the user then chooses, not to a printer chosen for the user.
    cboPrinter->setCurrentIndex(found >= 0 ? found : (m_printerPicked ? -1 : 0));
}

void frm2012PrintGrids::SetPrintTitle(int pNo, const QString& pFontName, double pFontSize, bool pFontBold,
                                      const QString& pText)
{
    // A negative line number throws before any vector changes.
    if (pNo < 0)
        throw std::out_of_range("Subscript out of range");
    const auto lines = static_cast<std::size_t>(pNo) + 1;
    if (lines > titleText.size()) {
        titleFontName.resize(lines);
        titleFontSize.resize(lines, 0.0);
        titleFontBold.resize(lines, false);
        titleText.resize(lines);
    }
    // Stays true until Form_Load runs again, and makes PrintGrid measure and print the title
    // block.
    titlesSet = true;
    titleFontName[pNo] = pFontName;
    titleFontSize[pNo] = pFontSize;
    titleFontBold[pNo] = pFontBold;
    titleText[pNo] = pText;
}

// The cast needs PaperChoice to list its values in the button order A4, A3; PrintGrid treats only
// A3 as A3 and anything else as A4.
void frm2012PrintGrids::optSize_Click(int index) { m_settings.paper = static_cast<PaperChoice>(index); }

void frm2012PrintGrids::optOrientation_Click(int index)
{
    m_settings.orientation = static_cast<OrientationChoice>(index);
}

// Only the second button turns print-to-fit on.
void frm2012PrintGrids::optPrintToFit_Click(int index) { m_settings.printToFit = index == 1; }

void frm2012PrintGrids::cboPrintPNo_Change()
{
    m_settings.pageNumbers = static_cast<PageNumberPosition>(cboPrintPNo->currentIndex());
}

void frm2012PrintGrids::VScrollCopies_Change()
{
    // A value of -3 gives 3 copies; the bar's range keeps copies between 1 and 99.
    m_settings.copies = -VScrollCopies->value();
    txtCopies->setText(QString::number(m_settings.copies));
}

void frm2012PrintGrids::cmdDone_Click() { reject(); }

void frm2012PrintGrids::reject()
{
    // PrintGrid's error paths call QDialog::reject directly, because m_printing is still set while
    // they run and this override would ignore them.
    if (!m_printing)
        QDialog::reject();
}

void frm2012PrintGrids::cmdPrint_Click()
{
    // Checks run in the order margins, page-number option, printer. The first that fails shows its
    // message, focuses its control, and nothing prints.
    if (!readMargins())
        return;
    if (cboPrintPNo->currentIndex() < 0) {
        UserMessage(u"Please Select 'Print Page Nos' Option"_s);
        cboPrintPNo->setFocus();
        return;
    }
    if (cboPrinter->currentIndex() < 0) {
        UserMessage(u"Please select a printer."_s);
        cboPrinter->setFocus();
        return;
    }
    // Called again so m_settings matches the combo even if no change signal fired.
    cboPrintPNo_Change();
    PrintGrid();
}

bool frm2012PrintGrids::readMargins()
{
    // Boxes and texts share the order Top, Bottom, Left, Right, so the index of the faulty margin
    // picks the box to focus.
    const std::array<QLineEdit*, MarginCount> boxes{txtMmTop, txtMmBot, txtMmLeft, txtMmRight};
    const std::array<QString, MarginCount> texts{txtMmTop->text(), txtMmBot->text(), txtMmLeft->text(),
                                                 txtMmRight->text()};
    if (const auto fault = FirstMarginAtFault(texts)) {
        UserMessage(u"Margins must be numeric and between 0 and 50"_s);
        boxes[static_cast<int>(*fault)]->setFocus();
        return false;
    }
    // Converted only after all four pass, so a failed check leaves the previous twip margins
    // unchanged; each dereference relies on that check having found no fault.
    marginTop = MillimetresToTwips(*MarginValue(texts[0]));
    marginBottom = MillimetresToTwips(*MarginValue(texts[1]));
    marginLeft = MillimetresToTwips(*MarginValue(texts[2]));
    marginRight = MillimetresToTwips(*MarginValue(texts[3]));
    return true;
}

int frm2012PrintGrids::printTitleLines(print::Printer& printer) const
{
    // Every page starts from the printer's own font, so that each page's
    // title block is the one measured before the job.
    printer.resetFont();
    printer.setCurrentY(marginTop);
    // Slot 0 is skipped, and each line restarts at the left margin below the previous one.
    for (std::size_t i = 1; i < titleText.size(); ++i) {
        printer.setCurrentX(marginLeft);
        // A line never set has no font name or size: the font in effect stays.
        printer.setFontName(titleFontName[i]);
        printer.setFontSize(titleFontSize[i]);
        printer.setFontBold(titleFontBold[i]);
        printer.printLine(titleText[i]);
    }
    // The Y position after the last line, rounded, becomes the top of the grid.
    return qRound(printer.currentY());
}

QString frm2012PrintGrids::printJobName() const
{
    // Named after the window that prints, unless its grid names the job.
    if (!pGrid->PrintJobName().isEmpty())
        return pGrid->PrintJobName();
    // Otherwise the title of the grid's top-level window, or this dialog's title when that is
    // empty.
    const QString caption = pGrid->window()->windowTitle();
    return caption.isEmpty() ? windowTitle() : caption;
}

void frm2012PrintGrids::PrintGrid()
{
    // m_printing is true for the whole call and restored on every exit, exceptions included, so
    // reject() is ignored meanwhile.
    const QScopedValueRollback printing(m_printing, true);
    const dialogs::StepUnderWay step;  // the program's end waits for the print
    try {
        if (pGrid == nullptr)
            throw std::logic_error("There is no grid to print.");
        // Only the printer chosen prints, once its service says it is there.
        const QString chosen = cboPrinter->currentText();
        const std::unique_ptr<print::Printer> readyPrinter = print::Printer::ready(chosen);
        print::Printer& printer = *readyPrinter;
        print::selectPrinter(chosen);
        // A paper size or orientation the printer does not offer is skipped.
        printer.setPaperSize(m_settings.paper == PaperChoice::A3 ? print::PaperSize::A3 : print::PaperSize::A4);
        printer.setOrientation(m_settings.orientation == OrientationChoice::Landscape ? print::Orientation::Landscape
                                                                                      : print::Orientation::Portrait);
        pGrid->setPrintToFit(m_settings.printToFit);
        pGrid->setPrintGridLines(pPrintGrid);
        if (const auto pageNumber = PageNumberTextFor(m_settings.pageNumbers)) {
            if (pageNumber->inHeader)
                pGrid->setPageHeader(pageNumber->text);
            else
                pGrid->setPageFooter(pageNumber->text);
        }
        // Copies are read once, so the confirmation and the print loop agree.
        const int copies = m_settings.copies;

        // Measured without a job: the grid gets the space left below the title
        // lines, down to the bottom margin.
        const int gridTop = titlesSet ? printTitleLines(printer) : marginTop;
        // The grid area is the page less the left and right margins across, and from gridTop down
        // to the bottom margin; without titles gridTop is simply marginTop.
        const int width = printer.pageWidth() - marginLeft - marginRight;
        const int height = printer.pageHeight() - gridTop - marginBottom;
        const auto run = pGrid->StartPrintRun(marginLeft, gridTop, width, height);
        // One pagination gives the page count shown in the confirmation and used by the loop.
        const int pages = run->pageCount();

        // Declining returns before beginDocument, so nothing reaches the printer and the dialog
        // stays open.
        if (!UserQuestion(PrintConfirmation(copies, pages)))
            return;
        if (!printer.beginDocument(printJobName()))
            return;
        for (int copy = 1; copy <= copies; ++copy) {
            for (int page = 1; page <= pages; ++page) {
                if (titlesSet)
                    printTitleLines(printer);
                run->drawPage(printer.painter(), page);
                // Breaks go between pages and between copies but not after the last page: 2 copies
                // of 3 pages give 6 pages with 5 breaks.
                if (page < pages || copy < copies)
                    printer.newPage();
            }
        }
        const QString notice = printer.endDocument();
        if (!notice.isEmpty())
            UserMessage(notice);
        // The dialog closes only after the job has ended and any notice has been shown.
        accept();
    } catch (const print::PrintNotTaken& notTaken) {
        UserMessage(notTaken.description());
        if (notTaken.reason() == print::PrintNotTaken::Reason::PrinterGone) {
            // The list as it is now, without the printer taken for granted.
            m_printerPicked = true;
            askForSystemPrinters();
        }
    } catch (const print::PrintError& error) {
        ReportError(WindowName, error.description(), u"Print Grid Routine"_s, print::PrinterErrorNumber);
        // The dialog closes after the report, unlike PrintNotTaken, which keeps it open.
        QDialog::reject();
    } catch (...) {
        ReportRoutineFailure(WindowName, u"Print Grid Routine"_s);
        QDialog::reject();
    }
}

void PresetStandardPrintOptions(frm2012PrintGrids& dialog, grid::GridSheet& grid, const QString& printTitle,
                                bool gridLines)
{
    dialog.pGrid = &grid;
    dialog.optSize[0]->setChecked(true);
    // These checks fire the toggled handlers that update m_settings, except where a button is
    // already checked.
    dialog.optOrientation[0]->setChecked(true);
    dialog.optPrintToFit[1]->setChecked(true);
    dialog.SetPrintTitle(2, u"Arial"_s, 10, true, printTitle);
    dialog.SetPrintTitle(3, u"Arial"_s, 8, true, appclock::today().toString(u"yyyy/MM/dd"_s));
    // This fires cboPrintPNo_Change when the index changes from the default 0.
    dialog.cboPrintPNo->setCurrentIndex(static_cast<int>(PageNumberPosition::BottomRight));
    dialog.pPrintGrid = gridLines;
}

void PrintGridWithStandardOptions(grid::GridSheet& grid, const QString& printTitle, bool gridLines,
                                  QWidget* parent, const PaperLayout& layout)
{
    // The dialog is built, preset, shown modally and destroyed inside the callable given to
    // WithPaperLayout.
    WithPaperLayout(layout, [&] {
        frm2012PrintGrids dialog(parent);
        PresetStandardPrintOptions(dialog, grid, printTitle, gridLines);
        dialog.exec();
    });
}
