#pragma once

#include "platform/grid/HeaderText.h"

#include <QColor>
#include <QString>

namespace grid {

// The sheet-wide settings of a grid.
struct SheetOptions {
    bool editModeFlag = false;
    QColor gridLineColour = QColor(192, 192, 192);
    int listMode = 0;
    QColor listHighlightColour = QColor(192, 192, 192);
    bool protect = true;
    bool tabMovesCell = true;
    int scrollBars = 3;

    int colHeaderMode = HeaderMode::Letters;
    int rowHeaderMode = HeaderMode::Numbers;
    bool showColHeaders = true;
    bool showRowHeaders = true;

    bool printInColour = true;
    QString printJobName;
    bool printUsedAreaOnly = false;
    bool printToFit = false;
    bool printGridLines = false;
    QString pageHeader;
    QString pageFooter;

    // Lists are read-only: whole rows are selected and sorted by the user.
    bool isList() const { return listMode == 2; }
    bool readOnly() const { return listMode != 0; }
};

}  // namespace grid
