#pragma once

#include "platform/db/DbError.h"

#include <QFile>
#include <QString>

#include <cstdio>
#include <functional>

// The body of a template builder run by the build: writes the template named
// on the command line through build. The file is made under a temporary name
// and moved into place, so an interrupted build never leaves a half-made
// template where the programs look.
inline int WriteTemplate(int argc, char** argv, const char* tool, const std::function<void(const QString&)>& build)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", tool);
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    const QString partial = output + QStringLiteral(".partial");
    QFile::remove(partial);
    try {
        build(partial);
    } catch (const db::DbError& error) {
        QFile::remove(partial);
        std::fprintf(stderr, "%s: %s\n", tool, error.what());
        return 1;
    }
    QFile::remove(output);
    if (!QFile::rename(partial, output)) {
        std::fprintf(stderr, "%s: cannot move the template to %s\n", tool, argv[1]);
        return 1;
    }
    return 0;
}
