#pragma once

#include <QByteArray>
#include <QStringView>

namespace xls {

// Appends little-endian fields to a byte buffer, and frames them as BIFF8
// records: each record's type and the length of its body ahead of it.
class ByteWriter {
public:
    // The largest record body BIFF8 allows; longer data goes on in CONTINUE records.
    static constexpr qsizetype MaxRecordBody = 8224;

    void beginRecord(quint16 type);
    void endRecord();
    qsizetype recordBodySize() const;  // bytes written into the open record so far
    qsizetype recordOffset() const;    // bytes since the open record's header began

    void u8(quint8 value);
    void u16(quint16 value);
    void u32(quint32 value);
    void f64(double value);
    void utf16(QStringView text);       // the characters only, two bytes each
    void shortString(QStringView text); // 8-bit count, option byte, UTF-16 characters
    void zeros(qsizetype count);

    void patchU32(qsizetype position, quint32 value);

    qsizetype size() const { return m_bytes.size(); }
    void reserve(qsizetype bytes) { m_bytes.reserve(bytes); }
    const QByteArray& bytes() const { return m_bytes; }
    QByteArray takeBytes() { return std::move(m_bytes); }

private:
    char* grow(qsizetype bytes);  // the place of `bytes` more at the end

    QByteArray m_bytes;
    qsizetype m_recordStart = -1;
};

}  // namespace xls
