#pragma once

#include <memory>

class frmSelectdatabase;

// Runs TelvoMain from its start-up window to the end of the program; returns
// the program's exit code. Expects a QApplication.
int RunTelvoMain();

// TelvoMain's start-up window, not yet loaded.
std::unique_ptr<frmSelectdatabase> MakeTelvoStartupWindow();

// The launchers the sign-in uses after a successful sign-in: the register,
// or the table set-up window when the register cannot be shown.
struct MainFormLaunchers;
MainFormLaunchers TelvoMainFormLaunchers();
