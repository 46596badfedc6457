/*
 * Exports a grid sheet to an .xls workbook inside a routine. A safe file name is built from the
 * title, version and time. The file is placed in the given folder or chosen in a save dialog, the
 * grid is hidden and switched to show its headers, and the export writes its log to the temporary
 * folder. GridDisplay records the grid's settings before the routine and puts them back
 * afterwards, whether or not the export succeeded. The only exception is when no file was named,
 * since the grid was not touched then. ExportGridWithStandardOptions wraps the call in the sheet's
 * paper layout.
 */
#include "common/QenExportGrid.h"

#include "common/DataRoutine.h"
#include "common/ExportFileName.h"
#include "common/ProgramIdentity.h"
#include "common/SessionState.h"
#include "common/modExtendedMsgBox.h"
#include "platform/clock/Clock.h"
#include "platform/dialogs/DialogHost.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/SafeFileName.h"
#include "platform/grid/GridSheet.h"

#include <QDir>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
// The grid settings an export switches, as they were before it.
struct GridDisplay {
    bool visible;
    bool protect;
    int colHeaderMode;
    int rowHeaderMode;
    bool showColHeaders;
    bool showRowHeaders;

    explicit GridDisplay(const grid::GridSheet& grid)
        : visible(!grid.isHidden()),
          protect(grid.Protect()),
          colHeaderMode(grid.ColHeaderMode()),
          rowHeaderMode(grid.RowHeaderMode()),
          showColHeaders(grid.ShowColHeaders()),
          showRowHeaders(grid.ShowRowHeaders())
    {
    }

    void restore(grid::GridSheet& grid) const
    {
        // The grid is hidden first and its visibility set last. It shows again only once every
        // setting is back, and only if it was visible before the export.
        grid.hide();
        grid.setProtect(protect);
        grid.setShowRowHeaders(showRowHeaders);
        grid.setShowColHeaders(showColHeaders);
        grid.setRowHeaderMode(rowHeaderMode);
        grid.setColHeaderMode(colHeaderMode);
        grid.setHidden(!visible);
    }
};

// Empty when the user gives no name.
QString chosenExportFile(const QString& name)
{
    dialogs::FileDialogRequest request;
    request.mode = dialogs::FileDialogRequest::Mode::Save;
    request.filter = u"Excel Files (*.xls)|*.xls"_s;
    request.fileName = name;
    return dialogs::chooseFile(request);
}
}  // namespace

QString ExportLogFile()
{
    // gTempFolder is empty until start-up sets it; until then the log goes to files::tempBase().
    const QString folder = gTempFolder.isEmpty() ? files::tempBase() : gTempFolder;
    return QDir(folder).filePath(u"LOGFILE.TXT"_s);
}

void QenExportGrid(grid::GridSheet& grid, const QString& title, const QString& sheetName,
                   bool withVersion, bool addBlank, bool addDate, [[maybe_unused]] int phase,
                   bool quiet1, bool unprotect, QLineEdit* resultBox, const QString& folder, bool quiet2)
{
    const GridDisplay before(grid);
    bool ok = false;
    // Tells a cancelled dialog apart from a failed export: only the cancel skips the restore
    // below.
    bool noFileGiven = false;
    QString file;
    const bool ranThrough = RunRoutine(u"Central Module"_s, u"QenExportGrid Routine"_s, [&] {
        // The title may hold characters no file name can; only the name is made safe.
        const QString name = files::safeFileName(
            ExportFileName(title, withVersion, addBlank, addDate, ProgramVersion(), appclock::now()));
        // With no folder the user picks the file, and the safe name is only the dialog's
        // suggestion.
        if (folder.isEmpty()) {
            file = chosenExportFile(name);
            if (file.isEmpty()) {
                UserMessage(u"You must provide a path and name for your export file."_s);
                noFileGiven = true;
                return;
            }
        } else {
            file = QDir(folder).filePath(name);
        }

        grid.hide();
        if (unprotect)
            grid.setProtect(false);
        // The header settings change only for the export, so the workbook gets the headers;
        // `before` holds the earlier values.
        grid.setColHeaderMode(2);
        grid.setRowHeaderMode(2);
        grid.setShowColHeaders(true);
        grid.setShowRowHeaders(true);

        // ExportWorkbook fills reason on failure; it is added after a line break only when not
        // empty.
        QString reason;
        ok = grid.ExportWorkbook(file, sheetName, ExportLogFile(), &reason);
        if (!ok)
            UserMessage(u"Export did not succeed."_s + (reason.isEmpty() ? QString() : u"\r\n"_s + reason));
        else if (!quiet1 && !quiet2)
            UserMessage(u"Export complete."_s);
    });
    // The grid was not touched when no file was given.
    if (noFileGiven)
        return;
    // The path is shown only when the routine ran through and the export succeeded, and only if a
    // box was given.
    if (ranThrough && ok && resultBox != nullptr)
        resultBox->setText(file);
    before.restore(grid);
}

void ExportGridWithStandardOptions(grid::GridSheet& grid, const QString& title, const QString& sheetName,
                                   const PaperLayout& layout)
{
    WithPaperLayout(layout, [&] {
        // The arguments in order: version, blank and date on; phase 255, which the export ignores;
        // quiet1 on, so success is not announced; no unprotect; no result box. The empty folder
        // makes the save dialog ask for the file.
        QenExportGrid(grid, title, sheetName, true, true, true, 255, true, false, nullptr, QString(), false);
    });
}
