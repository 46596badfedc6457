/*
 * Holds the window registries: a map from window kind to factory, the summative sheet's factory,
 * and a guarded pointer to the summative sheet that is open. Each is a function-local static, made
 * on first use and shared by every call.
 */
#include "appraisal/register/EducatorWindows.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

#include <map>

namespace {

std::map<EducatorWindow, EducatorWindowFactory>& factories()
{
    static std::map<EducatorWindow, EducatorWindowFactory> registered;
    return registered;
}

SummativeSheetFactory& summativeFactory()
{
    static SummativeSheetFactory registered;
    return registered;
}

QPointer<QWidget>& openSummativeSheet()
{
    static QPointer<QWidget> sheet;
    return sheet;
}

}  // namespace

void registerEducatorWindow(EducatorWindow window, EducatorWindowFactory factory)
{
    // A later registration for the same kind replaces the earlier one, and an empty factory
    // removes it.
    if (factory)
        factories()[window] = std::move(factory);
    else
        factories().erase(window);
}

void registerEducatorWindows()
{
    // A kind that several rows open, such as the score sheets, is registered once per row, and
    // each time with that row's maker.
    for (const RegisterCommandRow& row : RegisterCommandTable)
        registerEducatorWindow(row.window, row.make);
}

std::unique_ptr<QDialog> makeEducatorWindow(EducatorWindow window, qint64 educatorId)
{
    const auto found = factories().find(window);
    if (found == factories().end())
        return nullptr;
    return found->second(educatorId);
}

void registerSummativeScoreSheet(SummativeSheetFactory factory) { summativeFactory() = std::move(factory); }

void showSummativeScoreSheet()
{
    QPointer<QWidget>& sheet = openSummativeSheet();
    if (QWidget* open = sheet.data(); open != nullptr && open->isVisible()) {
        open->raise();
        open->activateWindow();
        return;
    }
    if (!summativeFactory())
        return;
    // A sheet that still exists but is not visible is deleted before the new one replaces it; if
    // the sheet is already gone, the QPointer holds null and the delete does nothing.
    delete sheet.data();
    QWidget* made = summativeFactory()();
    sheet = made;
    if (made == nullptr)
        return;
    // Deleting on close clears the QPointer, so the next call makes a fresh sheet.
    made->setAttribute(Qt::WA_DeleteOnClose);
    made->show();
}
