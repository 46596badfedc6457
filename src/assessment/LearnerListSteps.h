#pragma once

class frmOrvan_Learners;

// Gives the learner list's assessor, export, import and progress steps their
// windows: the assessor chooser for the selected learner, the export of an
// assessment file, the import of a returned one (one window for the run,
// which keeps its path) and the progress of the listed learners.
void ConnectLearnerListSteps(frmOrvan_Learners& list);
