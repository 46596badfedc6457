#pragma once

class frmTelvo_Educators;

namespace schooldb {
struct Account;
}

// The register of the session, shown; nullptr when none is.
frmTelvo_Educators* shownRegister();

// A session of TelvoMain signed in with its register shown, loaded and
// painted, and the data year the bench school's: where a user's click that
// opens another window is made. Throws when the register does not load.
frmTelvo_Educators& sessionAtTheRegister(const schooldb::Account& account);
