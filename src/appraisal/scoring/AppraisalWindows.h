#pragma once

// Registers the development and the self appraisal with the register's
// window factories. TelvoMain's start-up calls it once.
void registerAppraisalWindows();
