/*
 * Holds the unsaved state in the Save button's mark itself, which isUnsaved reads back. A flag
 * records whether the mark was set only for typing.
 */
#include "common/UnsavedMarker.h"

#include "common/ButtonMark.h"
#include "common/modExtendedMsgBox.h"

void UnsavedMarker::markUnsaved()
{
    m_yellowForTyping = false;
    SetButtonMarked(m_saveButton, true);
}

void UnsavedMarker::markSaved()
{
    m_yellowForTyping = false;
    SetButtonMarked(m_saveButton, false);
}

void UnsavedMarker::markTyping(bool typing)
{
    // Typing over edits that are already unsaved leaves the flag clear, so ending that typing
    // keeps the mark.
    if (typing && !isUnsaved()) {
        m_yellowForTyping = true;
        SetButtonMarked(m_saveButton, true);
    } else if (!typing && m_yellowForTyping) {
        m_yellowForTyping = false;
        SetButtonMarked(m_saveButton, false);
    }
}

bool UnsavedMarker::isUnsaved() const { return IsButtonMarked(m_saveButton); }

bool UnsavedMarker::refuseWhileUnsaved() const
{
    if (!isUnsaved())
        return false;
    UserMessage(QStringLiteral("You must first save your Data."));
    return true;
}
