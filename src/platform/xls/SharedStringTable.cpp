#include "platform/xls/SharedStringTable.h"

#include "platform/xls/ByteWriter.h"

#include <algorithm>

namespace xls {

namespace {
constexpr quint16 RecordSst = 0x00FC;
constexpr quint16 RecordContinue = 0x003C;
constexpr quint16 RecordExtSst = 0x00FF;

constexpr quint8 Utf16Characters = 0x01;
constexpr qsizetype StringHeaderSize = 3;  // character count and option byte
constexpr qsizetype BytesPerCharacter = 2;

// The index record points at every n-th string, n chosen for at most 128
// entries (short of tables beyond eight million strings).
constexpr qsizetype MaxIndexBuckets = 128;
constexpr qsizetype MinStringsPerBucket = 8;
constexpr qsizetype MaxStringsPerBucket = 0xFFFF;

// The units of the character that starts at unit i: 2 for the two halves
// of one, 1 otherwise, 0 past the end.
qsizetype wholeCharacterUnits(const QString& text, qsizetype i)
{
    if (i >= text.size())
        return 0;
    return text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate() ? 2 : 1;
}

struct BucketStart {
    quint32 streamPosition;
    quint16 recordOffset;
};
}  // namespace

quint32 SharedStringTable::add(const QString& text)
{
    ++m_references;
    const auto found = m_indexes.constFind(text);
    if (found != m_indexes.cend())
        return *found;
    const auto index = static_cast<quint32>(m_texts.size());
    m_indexes.insert(text, index);
    m_texts.append(text);
    return index;
}

void SharedStringTable::write(ByteWriter& out) const
{
    const qsizetype perBucket = std::clamp((m_texts.size() + MaxIndexBuckets - 1) / MaxIndexBuckets,
                                           MinStringsPerBucket, MaxStringsPerBucket);
    QList<BucketStart> buckets;

    out.beginRecord(RecordSst);
    out.u32(m_references);
    out.u32(static_cast<quint32>(m_texts.size()));
    for (qsizetype i = 0; i < m_texts.size(); ++i) {
        const QString& text = m_texts[i];
        // A string's header never ends a record on its own: it starts in a
        // fresh CONTINUE record unless its first character fits beside it.
        const qsizetype leadingBytes = StringHeaderSize + wholeCharacterUnits(text, 0) * BytesPerCharacter;
        if (out.recordBodySize() + leadingBytes > ByteWriter::MaxRecordBody) {
            out.endRecord();
            out.beginRecord(RecordContinue);
        }
        if (i % perBucket == 0)
            buckets.append({static_cast<quint32>(out.size()), static_cast<quint16>(out.recordOffset())});

        out.u16(static_cast<quint16>(text.size()));
        out.u8(Utf16Characters);
        qsizetype written = 0;
        for (;;) {
            const qsizetype room = (ByteWriter::MaxRecordBody - out.recordBodySize()) / BytesPerCharacter;
            qsizetype count = std::min(room, text.size() - written);
            // A reader decodes each record's part of a string on its own: a
            // character of two units goes whole into the next record.
            if (written + count < text.size() && wholeCharacterUnits(text, written + count - 1) == 2)
                --count;
            out.utf16(QStringView(text).mid(written, count));
            written += count;
            if (written == text.size())
                break;
            // The rest of the characters go on in a CONTINUE record, which
            // repeats the option byte.
            out.endRecord();
            out.beginRecord(RecordContinue);
            out.u8(Utf16Characters);
        }
    }
    out.endRecord();

    out.beginRecord(RecordExtSst);
    out.u16(static_cast<quint16>(perBucket));
    for (const BucketStart& bucket : buckets) {
        out.u32(bucket.streamPosition);
        out.u16(bucket.recordOffset);
        out.u16(0);
    }
    out.endRecord();
}

}  // namespace xls
