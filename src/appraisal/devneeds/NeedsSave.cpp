/*
 * Turns the blocks of the two needs sheets into slice writes for their two tables, both keyed by
 * the owner's data year and educator id. FindOverlongText checks the texts in their stored form
 * before a save. NeedsSave hands both slices to one SliceSave: remember() must run at load time,
 * so that save() can replace both slices against what was remembered.
 */
#include "appraisal/devneeds/NeedsSave.h"

#include "common/TextPreparation.h"

using namespace Qt::StringLiterals;

namespace devneeds {
namespace {

// Texts are measured and written in this form, cleaned and then quoted, so anything SqlQuote adds
// counts against a text's limit.
QString storedText(const QString& typed) { return SqlQuote(CleanString(typed)); }

SliceKey ownerSlice(const QString& table, const NeedsOwner& owner)
{
    // A slice is the table plus two column and value pairs: DataYear from the owner's year number,
    // and EdID from the educator id.
    return {table, {{u"DataYear"_s, owner.yearNumber()}, {u"EdID"_s, owner.educatorId}}};
}

SliceRows needsWrite(const SliceKey& slice, const QStringList& columns, const std::vector<NeedBlock>& blocks,
                     int textCount)
{
    // Rows start empty; the column list is the two key columns followed by one column per text.
    SliceRows write{slice, columns, {}};
    for (const NeedBlock& block : blocks) {
        // A block to be deleted writes no row, so it is gone once the slice is replaced.
        if (block.state == NeedState::ToBeDeleted)
            continue;
        // Each row holds the block's two keys and then textCount quoted texts. A text row missing
        // from block.texts comes out of QStringList::value as an empty string.
        db::Params row{block.key1, block.key2};
        QString joined;
        for (int i = 0; i < textCount; ++i) {
            const QString text = CleanString(block.texts.value(i));
            joined += text;
            row.push_back(SqlQuote(text));
        }
        // A block whose texts are all blank after cleaning writes nothing. For example, texts "  "
        // and "" join to blanks that trim to empty.
        if (!TrimBlanks(joined).isEmpty())
            write.rows.push_back(std::move(row));
    }
    return write;
}

// The short name of a need for a message: the item's number ("PS03.b"), or
// the subject's heading.
QString needName(const QString& caption)
{
    // With a caption "PS03.b: Plans lessons" the name is "PS03.b". A caption with no ": ", or with
    // one at its very start, is used whole, trimmed.
    const qsizetype colon = caption.indexOf(u": "_s);
    return TrimBlanks(colon > 0 ? caption.left(colon) : caption);
}

}  // namespace

SliceKey ItemNeedsSlice(const NeedsOwner& owner) { return ownerSlice(u"Telvo_Educator_DevNeeds"_s, owner); }

SliceKey SubjectNeedsSlice(const NeedsOwner& owner)
{
    return ownerSlice(u"Telvo_Educator_DevNeeds_Subjects"_s, owner);
}

SliceRows ItemNeedsWrite(const NeedsOwner& owner, const std::vector<NeedBlock>& blocks)
{
    // The column list must hold exactly two key columns followed by one column per text of the
    // sheet kind, in the order of the block's text rows.
    return needsWrite(ItemNeedsSlice(owner),
                      {u"StandardID"_s, u"CriteriaID"_s, u"Action"_s, u"Responsibility"_s, u"Timeframe"_s,
                       u"Remarks"_s},
                      blocks, PerItemSheet().textCount());
}

SliceRows SubjectNeedsWrite(const NeedsOwner& owner, const std::vector<NeedBlock>& blocks)
{
    return needsWrite(SubjectNeedsSlice(owner),
                      {u"SubjLocalID"_s, u"SubjOfficialID"_s, u"Topic"_s, u"Action"_s, u"Responsibility"_s,
                       u"Timeframe"_s, u"Remarks"_s},
                      blocks, PerSubjectSheet().textCount());
}

std::optional<OverlongText> FindOverlongText(const NeedSheetKind& kind, const std::vector<NeedBlock>& blocks)
{
    // Blocks are scanned in order and their texts in row order, so the first overlong text found
    // is the one reported. Blocks to be deleted are skipped because they are never written.
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        const NeedBlock& block = blocks[k];
        if (block.state == NeedState::ToBeDeleted)
            continue;
        for (int i = 0; i < kind.textCount(); ++i) {
            // A text is refused only when it is strictly longer than its row's limit: a length
            // equal to maxLengths[i] passes.
            const qsizetype length = storedText(block.texts.value(i)).size();
            const int limit = kind.maxLengths[static_cast<std::size_t>(i)];
            if (length <= limit)
                continue;
            QString label = kind.labels[i];
            // Each label ends in a colon, which chop(1) drops: "Action:" becomes "Action" inside
            // the quotes.
            label.chop(1);  // the colon
            return OverlongText{k, i,
                                u"The \"%1\" text of %2 has %3 characters; at most %4 can be saved. "
                                u"Please shorten it and save again."_s.arg(label, needName(block.caption),
                                                                           QString::number(length),
                                                                           QString::number(limit))};
        }
    }
    return std::nullopt;
}

// Both slices are remembered together, since save() compares against and replaces both.
void NeedsSave::remember(const db::Connection& connection)
{
    m_saved.remember(connection, {ItemNeedsSlice(m_owner), SubjectNeedsSlice(m_owner)});
}

SaveOutcome NeedsSave::save(db::Connection& connection, const std::vector<NeedBlock>& items,
                            const std::vector<NeedBlock>& subjects)
{
    // Both writes go in a single SliceSave call, which is what lets the two tables be replaced
    // together or not at all.
    return m_saved.save(connection, {ItemNeedsWrite(m_owner, items), SubjectNeedsWrite(m_owner, subjects)});
}

}  // namespace devneeds
