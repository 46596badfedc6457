#include "platform/xls/ByteWriter.h"

#include <QtEndian>

#include <bit>

namespace xls {

namespace {
constexpr qsizetype RecordHeaderSize = 4;
}

void ByteWriter::beginRecord(quint16 type)
{
    Q_ASSERT(m_recordStart < 0);
    m_recordStart = m_bytes.size();
    u16(type);
    u16(0);  // the body length, known at endRecord()
}

void ByteWriter::endRecord()
{
    Q_ASSERT(m_recordStart >= 0);
    const qsizetype body = recordBodySize();
    Q_ASSERT(body <= MaxRecordBody);
    qToLittleEndian(static_cast<quint16>(body), m_bytes.data() + m_recordStart + 2);
    m_recordStart = -1;
}

qsizetype ByteWriter::recordBodySize() const { return recordOffset() - RecordHeaderSize; }

qsizetype ByteWriter::recordOffset() const
{
    Q_ASSERT(m_recordStart >= 0);
    return m_bytes.size() - m_recordStart;
}

// A workbook is millions of small fields: each is written in place at the
// end, which costs far less than an append of a few bytes.
char* ByteWriter::grow(qsizetype bytes)
{
    const qsizetype start = m_bytes.size();
    m_bytes.resize(start + bytes);
    return m_bytes.data() + start;
}

void ByteWriter::u8(quint8 value) { *grow(1) = static_cast<char>(value); }

void ByteWriter::u16(quint16 value) { qToLittleEndian(value, grow(2)); }

void ByteWriter::u32(quint32 value) { qToLittleEndian(value, grow(4)); }

void ByteWriter::f64(double value) { qToLittleEndian(std::bit_cast<quint64>(value), grow(8)); }

void ByteWriter::utf16(QStringView text)
{
    qToLittleEndian<quint16>(text.utf16(), text.size(), grow(2 * text.size()));
}

void ByteWriter::shortString(QStringView text)
{
    Q_ASSERT(text.size() <= 255);
    u8(static_cast<quint8>(text.size()));
    u8(0x01);  // the characters are UTF-16
    utf16(text);
}

void ByteWriter::zeros(qsizetype count) { m_bytes.append(count, '\0'); }

void ByteWriter::patchU32(qsizetype position, quint32 value)
{
    Q_ASSERT(position >= 0 && position + 4 <= m_bytes.size());
    qToLittleEndian(value, m_bytes.data() + position);
}

}  // namespace xls
