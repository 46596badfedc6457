// Writes the template Telvo.mdb that the programs copy missing appraisal
// tables from. Run by the build; the file lands beside the executables.

#include "appraisal/shell/TelvoTemplate.h"
#include "platform/db/DbError.h"

#include <QFile>
#include <QString>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_telvo_template <output file>\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    // Built under a temporary name and moved into place, so an interrupted
    // build never leaves a half-made template where the programs look.
    const QString partial = output + QStringLiteral(".partial");
    QFile::remove(partial);
    try {
        appraisal::BuildTelvoTemplate(partial);
    } catch (const db::DbError& error) {
        QFile::remove(partial);
        std::fprintf(stderr, "make_telvo_template: %s\n", error.what());
        return 1;
    }
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::fprintf(stderr, "make_telvo_template: cannot move the template to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
