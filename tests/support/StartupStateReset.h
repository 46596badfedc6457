#pragma once

#include "common/ConnectionScope.h"
#include "common/ProgramIdentity.h"
#include "common/SessionState.h"

// Puts back what a program's start-up sets for the whole process, as a fresh
// test process has it: a test that ran a start-up leaves nothing behind that
// changes the tests run after it in the same process.
inline void ForgetProgramStartup()
{
    gAppTitle.clear();
    SetRunningProgram(HollinProgram::TelvoMain);
    SetConnectionFailure(ConnectionFailure::Report);
}
