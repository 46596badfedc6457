#pragma once

#include "common/frm2012PrintGrids.h"
#include "platform/print/PrinterList.h"
#include "support/PdfReadBack.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QString>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Presses the window's Print, prints from the print dialog to the PDF file
// and closes the dialog; inspect first sees the dialog as the window preset
// it. Gives the PDF's text.
inline QString PrintToPdf(ScriptedDialogs& dialogs, QPushButton& print, const QString& pdf,
                          const std::function<void(frm2012PrintGrids&)>& inspect = {})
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
        dialog->cmdDone->click();
    });
    print.click();
    dialogs.clear();
    return pdfPageTexts(pdf).join(QStringLiteral("\n"));
}
