#pragma once

// Registers the two panel choosers (appraiser and resource person) with the
// register's window factories. TelvoMain's start-up calls it once.
void registerPanelWindows();
