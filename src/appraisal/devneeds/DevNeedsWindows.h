#pragma once

// Registers the development-needs window with the register's window
// factories. TelvoMain's start-up calls it once.
void registerDevNeedsWindows();
