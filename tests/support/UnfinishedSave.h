#pragma once

#include <QString>

// Leaves the database file at path as a save cut off midway leaves it: some
// of the save's pages already in the file, and beside it the journal that
// holds what they replaced, which SQLite must play back before the file can
// be read again. Fails the test when SQLite wrote no such journal.
void LeaveUnfinishedSave(const QString& path, const QString& password);
