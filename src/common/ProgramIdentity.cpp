/*
 * Keeps which program is running in one file-local value, set by SetRunningProgram and read by
 * ProgramVersion and ProductWord to pick that program's strings.
 */
#include "common/ProgramIdentity.h"

using namespace Qt::StringLiterals;

namespace {
HollinProgram gRunningProgram = HollinProgram::TelvoMain;
}

void SetRunningProgram(HollinProgram program) { gRunningProgram = program; }

QString ProgramVersion()
{
    return gRunningProgram == HollinProgram::TelvoMain ? u"1.1.0"_s : u"25.0.0"_s;
}

QString ProductWord()
{
    return gRunningProgram == HollinProgram::TelvoMain ? u"Telvo"_s : u"Orvan"_s;
}
