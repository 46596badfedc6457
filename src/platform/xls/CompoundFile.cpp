#include "platform/xls/CompoundFile.h"

#include "platform/xls/ByteWriter.h"

#include <QIODevice>

namespace xls {

namespace {

constexpr qsizetype SectorSize = 512;
constexpr quint32 IdsPerSector = SectorSize / 4;
constexpr quint32 HeaderFatEntries = 109;             // FAT sector ids the header itself holds
constexpr quint32 IdsPerDifatSector = IdsPerSector - 1;  // the last id chains to the next DIFAT sector
constexpr qsizetype DirectoryEntrySize = 128;

constexpr quint32 DifatSectorMark = 0xFFFFFFFC;
constexpr quint32 FatSectorMark = 0xFFFFFFFD;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr quint32 NoStream = 0xFFFFFFFF;

constexpr quint8 TypeStream = 2;
constexpr quint8 TypeRoot = 5;
constexpr quint8 ColourBlack = 1;

quint32 ceilDiv(quint32 value, quint32 divisor) { return (value + divisor - 1) / divisor; }

// Where everything lives: the stream from sector 0, then the directory, the
// FAT and the DIFAT, each in consecutive sectors.
struct Layout {
    quint32 streamSectors = 0;
    quint32 directorySector = 0;
    quint32 fatSectors = 0;
    quint32 difatSectors = 0;

    quint32 firstFatSector() const { return directorySector + 1; }
    quint32 firstDifatSector() const { return firstFatSector() + fatSectors; }
    quint32 totalSectors() const { return firstDifatSector() + difatSectors; }

    explicit Layout(qsizetype streamSize)
        : streamSectors(ceilDiv(static_cast<quint32>(streamSize), SectorSize)), directorySector(streamSectors)
    {
        // The FAT maps its own sectors and the DIFAT's too, so grow it until
        // it covers everything.
        fatSectors = 1;
        for (;;) {
            difatSectors = fatSectors > HeaderFatEntries ? ceilDiv(fatSectors - HeaderFatEntries, IdsPerDifatSector) : 0;
            if (fatSectors * IdsPerSector >= totalSectors())
                break;
            ++fatSectors;
        }
    }
};

void directoryEntry(ByteWriter& out, const QString& name, quint8 type, quint32 child, quint32 startSector, quint32 size)
{
    const qsizetype start = out.size();
    out.utf16(name);
    out.u16(0);
    out.zeros(64 - (out.size() - start));
    out.u16(static_cast<quint16>(2 * (name.size() + 1)));  // name length in bytes, with its terminator
    out.u8(type);
    out.u8(ColourBlack);
    out.u32(NoStream);  // left sibling
    out.u32(NoStream);  // right sibling
    out.u32(child);
    out.zeros(16 + 4 + 8 + 8);  // class id, state bits, creation and change times
    out.u32(startSector);
    out.u32(size);
    out.u32(0);  // high half of the size, always zero in version 3
}

void unusedDirectoryEntry(ByteWriter& out)
{
    out.zeros(0x44);
    out.u32(NoStream);
    out.u32(NoStream);
    out.u32(NoStream);
    out.zeros(DirectoryEntrySize - 0x50);
}

QByteArray header(const Layout& layout)
{
    ByteWriter out;
    out.u32(0xE011CFD0);  // signature D0 CF 11 E0 A1 B1 1A E1
    out.u32(0xE11AB1A1);
    out.zeros(16);        // class id
    out.u16(0x003E);      // minor version
    out.u16(0x0003);      // major version 3: 512-byte sectors
    out.u16(0xFFFE);      // little-endian byte order
    out.u16(9);           // sector size 2^9
    out.u16(6);           // mini sector size 2^6
    out.zeros(6);
    out.u32(0);           // directory sectors: not counted in version 3
    out.u32(layout.fatSectors);
    out.u32(layout.directorySector);
    out.u32(0);           // transaction signature
    out.u32(MiniStreamCutoff);
    out.u32(EndOfChain);  // no mini FAT
    out.u32(0);
    out.u32(layout.difatSectors > 0 ? layout.firstDifatSector() : EndOfChain);
    out.u32(layout.difatSectors);
    for (quint32 i = 0; i < HeaderFatEntries; ++i)
        out.u32(i < layout.fatSectors ? layout.firstFatSector() + i : FreeSector);
    return out.takeBytes();
}

QByteArray trailingSectors(const Layout& layout, const QString& streamName, qsizetype streamSize)
{
    ByteWriter out;

    directoryEntry(out, QStringLiteral("Root Entry"), TypeRoot, 1, EndOfChain, 0);
    directoryEntry(out, streamName, TypeStream, NoStream, 0, static_cast<quint32>(streamSize));
    unusedDirectoryEntry(out);
    unusedDirectoryEntry(out);

    for (quint32 sector = 0; sector < layout.fatSectors * IdsPerSector; ++sector) {
        if (sector + 1 < layout.streamSectors)
            out.u32(sector + 1);
        else if (sector + 1 == layout.streamSectors || sector == layout.directorySector)
            out.u32(EndOfChain);
        else if (sector < layout.firstDifatSector())
            out.u32(FatSectorMark);
        else if (sector < layout.totalSectors())
            out.u32(DifatSectorMark);
        else
            out.u32(FreeSector);
    }

    for (quint32 i = 0; i < layout.difatSectors; ++i) {
        for (quint32 slot = 0; slot < IdsPerDifatSector; ++slot) {
            const quint32 fatIndex = HeaderFatEntries + i * IdsPerDifatSector + slot;
            out.u32(fatIndex < layout.fatSectors ? layout.firstFatSector() + fatIndex : FreeSector);
        }
        out.u32(i + 1 < layout.difatSectors ? layout.firstDifatSector() + i + 1 : EndOfChain);
    }
    return out.takeBytes();
}

bool writeAll(QIODevice& out, const QByteArray& bytes) { return out.write(bytes) == bytes.size(); }

}  // namespace

bool writeCompoundFile(QIODevice& out, const QString& streamName, const QByteArray& stream)
{
    Q_ASSERT(stream.size() >= MiniStreamCutoff);
    Q_ASSERT(streamName.size() < 32);
    const Layout layout(stream.size());
    const qsizetype slack = layout.streamSectors * SectorSize - stream.size();
    return writeAll(out, header(layout)) && writeAll(out, stream) && writeAll(out, QByteArray(slack, '\0'))
           && writeAll(out, trailingSectors(layout, streamName, stream.size()));
}

}  // namespace xls
