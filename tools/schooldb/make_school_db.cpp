/*
 * Builds the school database described by the command-line options with the installation's
 * database password, prints the build's result, and can record the output as the preselected
 * database. With preselect, an existing target is left as it is unless force is given, but it can
 * still be preselected. Any std::exception becomes a message on stderr and exit code 1.
 */
#include "common/SchoolDatabaseSetting.h"
#include "common/SessionState.h"
#include "platform/settings/Settings.h"
#include "schooldb/SchoolFileRequest.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <exception>

// Builds a school database: the fixed test school or a generated school for
// demos and benchmarks. It never prints a password.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("make_school_db"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds a school database protected by the installation's database password."));
    parser.addHelpOption();
    schooldb::addBuildOptions(parser);
    parser.process(app);

    QTextStream out(stdout);
    QTextStream err(stderr);
    try {
        const schooldb::BuildRequest request = schooldb::buildRequestFrom(parser);
        const QString target = QFileInfo(request.outputPath).absoluteFilePath();
        // Building is skipped only when preselect is set, the target exists and force is not
        // given; every other combination builds.
        if (!(request.preselect && QFileInfo::exists(target) && !request.force))
            out << schooldb::buildRequestedSchool(request, settings::DatabasePassword()) << Qt::endl;
        // Preselection only fills an empty database setting, so a path that is already saved is
        // never replaced.
        if (request.preselect && LoadDatabaseSetting().isEmpty()) {
            gSchoolDbPath = target;
            SaveDatabaseSettings();
            out << QStringLiteral("Preselected ") << target << Qt::endl;
        }
        return 0;
    } catch (const std::exception& failure) {
        err << QStringLiteral("make_school_db: ") << QString::fromStdString(failure.what()) << Qt::endl;
        return 1;
    }
}
