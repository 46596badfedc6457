#pragma once

// Registers the work plan and the descriptor choice with the register's
// window factories. TelvoMain's start-up calls it once.
void registerWorkplanWindows();
