#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

namespace xls {

// Streams shorter than this belong in a compound file's mini stream, which
// this writer does not make: callers pad their stream up to it.
inline constexpr qsizetype MiniStreamCutoff = 4096;

// Writes a compound file (version 3, 512-byte sectors) whose root storage
// holds one stream, `stream` under the name `streamName`. False when the
// device refuses the bytes.
bool writeCompoundFile(QIODevice& out, const QString& streamName, const QByteArray& stream);

}  // namespace xls
