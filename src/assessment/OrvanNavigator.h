#pragma once

class frmLangOption;
class frmOrvan_Learners;

// OrvanMain's windows and the moves between them, in one place: the windows
// only ask (a signal of theirs), and the navigator shows, hides and ends.
//
// The two main windows, the registration window and the learner list, exist
// once each for the run. Each only hides when the user moves to the other,
// so both keep what they show; after a Register the list reads the stored
// registrations again when it is next shown. The learner list's further
// steps (the assessor chooser, the export, the import and the progress)
// open modally over it.

// The registration window, made and loaded on first use.
frmLangOption& RegistrationWindow();
// The learner list, made and loaded on first use; after its close box made
// it go, the next use makes it afresh.
frmOrvan_Learners& LearnerListWindow();

// The moves between them.
void ShowRegistrationWindow();  // hides the learner list
// Hides the registration window and shows the list, reading the stored
// registrations first when they are due. When another user holds the school
// database the registration window stays as it was and the result is false.
bool ShowLearnerList();

// True when the registration window holds no tick or name waiting for a
// Register, or the user chose to drop them.
bool MayDropUnregisteredWork();
// Ends the run (Done, Exit), when MayDropUnregisteredWork.
void EndOrvanMain();

// Closes and forgets both windows (the end of a run; tests).
void ForgetOrvanWindows();
