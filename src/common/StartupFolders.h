#pragma once

#include <QString>

// The home folder for a program folder: the folder itself, except that a
// program inside the development folder takes the installed home folder.
QString HomeFolderFor(const QString& programFolder);

// Sets up gTempFolder ("TandroHollin" under the temporary base, created when
// missing; a folder of the user's own, see files::ownFolder) and gTempFile. Returns the message to show the user when the folder
// cannot be set up (gTempFolder is then empty), or an empty text.
QString SetupTempFolder();
