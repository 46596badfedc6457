#pragma once

#include "schooldb/SchoolBuilder.h"

#include <QString>

class QCommandLineParser;

namespace schooldb {

// What make_school_db is asked to build. The database password is not part of
// it: it comes from the installation's settings only.
struct BuildRequest {
    QString outputPath;
    bool fixture = false;
    bool force = false;
    bool preselect = false;  // becomes the programs' school database when none is chosen
    bool demoAppraisal = false;  // seeds an appraisal under way (see DemoAppraisal.h)
    db::VerifierStrength strength = db::VerifierStrength::Interactive;
    FixtureOptions fixtureOptions;
    GeneratedOptions generatedOptions;
};

// The options of make_school_db.
void addBuildOptions(QCommandLineParser& parser);
// Reads a parsed command line; throws std::invalid_argument with a message
// for the user.
BuildRequest buildRequestFrom(const QCommandLineParser& parser);
// "NAME:PASSWORD:PROFILE"; the password may hold colons. Empty when malformed.
std::optional<AccountRequest> parseAccountRequest(const QString& text);

// Builds the requested school under a temporary name beside the target and
// moves it into place, so that a target is replaced (with force) only by a
// whole school. Returns a one-line summary that names no password.
QString buildRequestedSchool(const BuildRequest& request, const QString& databasePassword);

}  // namespace schooldb
