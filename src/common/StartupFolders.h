#pragma once

#include <QString>

// Sets up gTempFolder ("TandroHollin" under the temporary base, created when
// missing; a folder of the user's own, see files::ownFolder) and gTempFile. Returns the message to show the user when the folder
// cannot be set up (gTempFolder is then empty), or an empty text.
QString SetupTempFolder();
