#include "common/UnsavedMarker.h"

#include "common/ButtonMark.h"
#include "common/modExtendedMsgBox.h"

void UnsavedMarker::markUnsaved() { SetButtonMarked(m_saveButton, true); }

void UnsavedMarker::markSaved() { SetButtonMarked(m_saveButton, false); }

bool UnsavedMarker::isUnsaved() const { return IsButtonMarked(m_saveButton); }

bool UnsavedMarker::refuseWhileUnsaved() const
{
    if (!isUnsaved())
        return false;
    UserMessage(QStringLiteral("You must first save your Data."));
    return true;
}
