#pragma once

#include <QString>

#include <sys/types.h>

namespace files {

// A hidden file beside the file a write makes, which the write fills first
// and puts in the target's place only when it is whole: ".<target's
// name>.XXXXXX.part". Every write of the programs makes its file this way
// (workbooks, PDF prints, assessment files).
//
// The part file is held (flock) from its making to its end, so that any
// other write sees that it is in use. A program killed half-way leaves its
// part file, and the journal a database write made beside it, held by
// nobody: the next part file made in that folder removes them, once they
// have lain unwritten for some minutes. Only the user's own files go, never
// another user's nor a link.
class PartFile {
public:
    // Makes and holds a new part file for target, with the target's group
    // and permissions when it exists (as far as the user may give them),
    // else with the mode given (as the system's umask allows), then clears
    // the folder's abandoned part files. isOpen() tells whether it was made;
    // error() why not.
    explicit PartFile(const QString& target, mode_t mode = 0600);
    // A part file not put in place is removed, with its journal.
    ~PartFile();
    PartFile(const PartFile&) = delete;
    PartFile& operator=(const PartFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    int error() const { return m_error; }  // errno of the failed making
    // Open for reading and writing, at its start.
    int handle() const { return m_fd; }
    const QString& path() const { return m_path; }

    // Puts the part file in the target's place, replacing a file there.
    // False with errno set when it cannot.
    bool replaceTarget();
    // Puts the part file in the target's place only when no file of that
    // name is there; false with errno EEXIST when one is.
    bool placeAsNew();

private:
    // False, with the part file gone, when its mode cannot be set.
    bool takeTargetsMode();

    QString m_target;
    QString m_path;
    int m_fd = -1;
    int m_error = 0;
    bool m_placed = false;
};

}  // namespace files
