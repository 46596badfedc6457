#pragma once

#include "common/PrintOptions.h"
#include "common/frm2012PrintGrids.h"
#include "platform/grid/GridSheet.h"
#include "platform/print/Printer.h"
#include "platform/print/PrinterList.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedDialogs.h"
#include "support/ShownWhole.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Presses the window's Print, prints from the print dialog to the PDF file
// and closes the dialog; inspect first sees the dialog as the window preset
// it, printed sees it once it has printed, while the window's sheet is still
// laid out for paper. Gives the PDF's text.
inline QString PrintToPdf(ScriptedDialogs& dialogs, QPushButton& print, const QString& pdf,
                          const std::function<void(frm2012PrintGrids&)>& inspect = {},
                          const std::function<void(frm2012PrintGrids&)>& printed = {})
{
    QTimer::singleShot(0, &print, [&] {
        auto* dialog = qobject_cast<frm2012PrintGrids*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (inspect)
            inspect(*dialog);
        dialog->cboPrinter->setCurrentText(print::pdfPrinterName());
        dialogs.queueAnswer(dialogs::Answer::Yes);
        dialogs.queueFile(pdf);
        dialog->cmdPrint->click();
        if (printed)
            printed(*dialog);
        dialog->cmdDone->click();
    });
    print.click();
    dialogs.clear();
    return pdfPageTexts(pdf).join(QStringLiteral("\n"));
}

// Prints the window's sheet to the PDF file as PrintToPdf does, and gives
// the lines of text that print cuts (PrintedLineCuts): the sheet as that
// print laid it out, in the window's paper layout with the print dialog's
// options, across the width of the dialog's paper less its margins. A
// wrappingText given is first written into the wrapping cells of every
// sheet of the window (FillWrappingCells).
inline QStringList PrintedLineCutsOfWindow(ScriptedDialogs& dialogs, QPushButton& print, const QString& pdf,
                                           const QString& wrappingText = {})
{
    if (!wrappingText.isEmpty()) {
        for (grid::GridSheet* sheet : print.window()->findChildren<grid::GridSheet*>())
            FillWrappingCells(*sheet, wrappingText);
    }
    QStringList cuts;
    PrintToPdf(dialogs, print, pdf, {}, [&](frm2012PrintGrids& dialog) {
        print::Printer paper(print::pdfPrinterName());
        paper.setPaperSize(dialog.optSize[1]->isChecked() ? print::PaperSize::A3 : print::PaperSize::A4);
        paper.setOrientation(dialog.optOrientation[1]->isChecked() ? print::Orientation::Landscape
                                                                   : print::Orientation::Portrait);
        const int width = paper.pageWidth() - MillimetresToTwips(*MarginValue(dialog.txtMmLeft->text()))
                          - MillimetresToTwips(*MarginValue(dialog.txtMmRight->text()));
        cuts = PrintedLineCuts(*dialog.pGrid, width);
    });
    return cuts;
}
