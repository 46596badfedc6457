#pragma once

// The one way a window saves its data: a slice of a table (the rows whose key
// columns hold given values, e.g. one educator's rows of one year) is
// replaced whole, and only when nobody else changed it since the window
// loaded it.
//
//   // members of the window
//   SliceSave m_saved;
//   SliceKey slice() const { return {u"Telvo_WorkPlan"_s, {{u"EducatorID"_s, m_id}, {u"DataYear"_s, year}}}; }
//
//   // load routine: remember first, then read what the screen shows
//   m_saved.remember(db, {slice()});
//   ...
//
//   // Save button: the rows without their key columns, which are added
//   bool saved = RunSaveRoutine(windowName, u"Save Routine"_s, [&](db::Connection& db) {
//       return m_saved.save(db, {{slice(), {u"Item"_s, u"Text"_s}, rows}});
//   });
//   if (saved) unsaved().markSaved();
//
// A window that saves two slices at once remembers both and passes both to
// one save(). Anything else the save must write in the same transaction goes
// into save()'s last argument.

#include "platform/db/Value.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace db {
class Connection;
}

// Which rows form a slice: those of the table whose key columns hold the
// values (a Null value matches Null). Names come from code.
struct SliceKey {
    QString table;
    std::vector<std::pair<QString, db::Value>> match;

    bool operator==(const SliceKey& other) const;
};

// What a slice is to hold after the save: one row of values per entry, in the
// order of the columns. The key columns are written from the key.
struct SliceRows {
    SliceKey slice;
    QStringList columns;
    std::vector<db::Params> rows;
};

// The result of a save that ran through.
enum class SaveOutcome {
    Saved,
    ChangedByAnotherUser,  // nothing was written
};

// Remembers the stored rows of a window's slices as loaded and replaces them
// on save. Plain class; every database failure throws (db::DbError), and a
// failed save leaves the stored rows whole.
class SliceSave {
public:
    // Takes the stored rows of the slices (replacing whatever was remembered
    // before). Call it before reading what the screen shows, on the same
    // connection: a change landing between the two then refuses the save,
    // rather than being overwritten by it.
    void remember(const db::Connection& connection, const std::vector<SliceKey>& slices);

    // In one transaction that holds the write lock before it reads: compares
    // the stored rows of every written slice with those remembered and, when
    // any differs, writes nothing and answers ChangedByAnotherUser. Otherwise
    // deletes each slice's rows, inserts the new ones (every value bound),
    // runs alsoWrite, commits, and remembers the rows now stored. A slice
    // not remembered, or a row whose size differs from its columns, is a
    // programming error (std::logic_error); nothing is written then either.
    SaveOutcome save(db::Connection& connection, const std::vector<SliceRows>& writes,
                     const std::function<void(db::Connection&)>& alsoWrite = {});

    // What the user is told when the save was refused.
    static QString changedByAnotherUserMessage();

private:
    struct Remembered {
        SliceKey key;
        std::vector<QByteArray> rows;  // each row encoded, sorted
    };

    Remembered* find(const SliceKey& key);

    std::vector<Remembered> m_remembered;
};
