#pragma once

#include <QString>

namespace assessment {

// What the export of an assessment database file needs.
struct ExportRequest {
    QString templatePath;  // the template Orvan.mdb beside the program
    QString schoolDbPath;  // the school database, source of the registrations
    QString dataFolder;    // where the file goes; made when missing
    QString name;          // the typed name, already found valid
    QString password;      // the installation's database password
};

struct ExportOutcome {
    enum class Status {
        Exported,
        NameExists,   // a file of that name is in the folder
        NotCreated,   // the template could not be read, or its copy could not be opened
        NotWritten,   // the new file could not be written (a full disk)
        NotFilled,    // the school's rows could not be copied into it
        SchoolDatabaseInUse,  // another user holds the school database: nothing was made
    };
    Status status = Status::NotCreated;
    QString path;  // the new file, when exported
    long errorNumber = 0;
    QString errorDescription;  // names the template or the file the user chose, never a part file
};

// Makes the assessment database file for the assessors: a copy of the
// template, with every table it lacks copied from the school database, and,
// when its registrations and school details are empty, the school's
// registrations (all years and languages) and school details. The file is
// made under a hidden part file's name and renamed into place only when
// everything succeeded, never over an existing file; whatever fails, no file
// is left. Part files that a write stopped half-way (the program killed)
// left in the folder are removed first, with their journals; one that a
// write under way holds is left alone.
ExportOutcome ExportAssessmentDatabase(const ExportRequest& request);

// The settings an export leaves for the host product, with the file's name.
void SaveExportSettings(const QString& homeFolder, const QString& schoolDbPath, const QString& name);

}  // namespace assessment
