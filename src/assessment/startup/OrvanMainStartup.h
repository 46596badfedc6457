#pragma once

#include <memory>

class frmSelectdatabase;

// OrvanMain's start-up window, not yet loaded: the shared window in
// OrvanMain's variant. Its Continue adds the missing assessment tables from
// the template and hands over to the registration window. Also sets up what
// the run shares: program identity, title and the connection's failure rule.
std::unique_ptr<frmSelectdatabase> MakeOrvanStartupWindow();

// Runs OrvanMain from its start-up window to the end of the program; returns
// the program's exit code. Expects a QApplication.
int RunOrvanMain();
