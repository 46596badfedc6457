#pragma once

#include "common/FormTag.h"
#include "common/UnsavedMarker.h"

#include <QDialog>

#include <optional>

// A modal window that works on one record of the school: an educator, a
// learner. The caller sets the record's key and shows the window; the show
// runs the window's load first.
//
// How a subclass uses it:
//   - Form_Load() reads the record and fills the window. When the record
//     cannot be loaded it shows its one message (or error report) and returns
//     false: the show then ends at once and quietly with Rejected, and the
//     window never appears. The load tag reads "Loading" while Form_Load
//     runs and "Loaded" after it succeeded.
//   - Form_FirstShow() is the one-time load that follows the first show
//     (the tag "Loaded" is cleared first). It may close the window through
//     closeWindow(), which is safe there as everywhere else.
//   - recordID() is the key the caller set; a subclass gives the setter the
//     record's own name (setEducatorID, setLearnerID), written once for
//     all windows of a kind of record.
//   - A window that tracks the user's edits calls trackEdits() with its Save
//     button, once its sheets are built, and marks what it judges an edit
//     through unsaved(); typing into a cell of its sheets turns Save yellow
//     from the first keystroke by itself. While Save is yellow, every way out
//     that the user takes (Done, the close box, Esc, the program's end) first
//     asks whether to go on without saving; No keeps the window as it is.
//     The window's own close after a failure (closeWindow()) does not ask.
class RecordWindow : public QDialog {
    Q_OBJECT

public:
    explicit RecordWindow(QWidget* parent = nullptr);
    ~RecordWindow() override;

    // The record the window works on; set before the window is shown.
    void setRecordID(qint64 id) { m_recordId = id; }
    qint64 recordID() const { return m_recordId; }

    // Loads the window first; when the record cannot be loaded the window is
    // not shown and the result is Rejected.
    int exec() override;
    void setVisible(bool visible) override;

    // Esc, Done and the close box all end here.
    void reject() override;

protected:
    virtual bool Form_Load() = 0;
    virtual void Form_FirstShow() {}

    // Closes the window after a failure it has reported, without the unsaved
    // question. During the first show's load the close is posted, so that a
    // modal show that has just begun ends as soon as it runs.
    void closeWindow();

    void trackEdits(QPushButton* saveButton);
    UnsavedMarker& unsaved() { return m_unsaved; }
    const UnsavedMarker& unsaved() const { return m_unsaved; }

    // True when no unsaved edit would be lost, or the user chose to lose them.
    bool mayDiscardEdits();

    FormTag& formTag() { return m_tag; }
    const FormTag& formTag() const { return m_tag; }

    void showEvent(QShowEvent* event) override;

private:
    bool ensureLoaded();

    qint64 m_recordId = 0;
    FormTag m_tag;
    std::optional<bool> m_loaded;  // empty until the load has run
    bool m_inFirstShow = false;
    bool m_closingAfterFailure = false;
    UnsavedMarker m_unsaved;
};
