#pragma once

#include "appraisal/devneeds/NeedMerge.h"
#include "appraisal/devneeds/NeedRecords.h"
#include "appraisal/devneeds/NeedBlockLayout.h"
#include "common/SliceSave.h"

#include <optional>
#include <vector>

namespace db {
class Connection;
}

namespace devneeds {

// The stored needs of one educator and year, per rated item and per subject.
SliceKey ItemNeedsSlice(const NeedsOwner& owner);
SliceKey SubjectNeedsSlice(const NeedsOwner& owner);

// What a save writes: one row per block that is not to be deleted and holds
// some text, its key from the block and its texts trimmed of blanks and line
// breaks (an empty one stored as one blank).
SliceRows ItemNeedsWrite(const NeedsOwner& owner, const std::vector<NeedBlock>& blocks);
SliceRows SubjectNeedsWrite(const NeedsOwner& owner, const std::vector<NeedBlock>& blocks);

// The first text that, as it would be stored, is longer than its row takes:
// where it stands and the message that refuses the save.
struct OverlongText {
    std::size_t block = 0;
    int text = 0;  // the block's text row, from 0
    QString message;
};
std::optional<OverlongText> FindOverlongText(const NeedSheetKind& kind, const std::vector<NeedBlock>& blocks);

// Both needs sheets of one educator and year are loaded and saved together:
// remember() takes both stored slices before either sheet is read, and
// save() replaces both in one transaction, or neither when another user
// changed either since.
class NeedsSave {
public:
    explicit NeedsSave(NeedsOwner owner) : m_owner(std::move(owner)) {}

    const NeedsOwner& owner() const { return m_owner; }

    void remember(const db::Connection& connection);
    // Throws db::DbError; a failure leaves every stored need as it was.
    SaveOutcome save(db::Connection& connection, const std::vector<NeedBlock>& items,
                     const std::vector<NeedBlock>& subjects);

private:
    NeedsOwner m_owner;
    SliceSave m_saved;
};

}  // namespace devneeds
