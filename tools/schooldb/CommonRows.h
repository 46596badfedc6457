#pragma once

#include "schooldb/SchoolData.h"

#include <QDate>

class QRandomGenerator;

namespace schooldb {

// Rows and rules that the test school and the generated school share.

// Adds the patch levels, the school row, the grades and the report languages
// that every school has, as the variants shape them.
void addCommonRows(SchoolData& school, const Variants& variants, const SchoolDetails& details);

// Adds the requested accounts after the school's own, each linked to an
// educator that suits its profile. Throws std::invalid_argument for a profile
// outside 1-7 or a school without such an educator.
void addRequestedAccounts(SchoolData& school, const std::vector<AccountRequest>& requests,
                          QRandomGenerator& random);

// Numbers the educators and the staff members both from 1, and every link to
// them with them (the keys-from-one variant).
void numberKeysFromOne(SchoolData& school);

// A usercode for a new account: any positive 32-bit number.
qint32 randomUserCode(QRandomGenerator& random);

// The text of a year, the form of every DataYear.
QString yearText(int year);
// "yyyymmdd", the stored form of a birth date.
QString birthDateText(const QDate& date);

// A South African identity number: birth date, gender sequence, citizenship
// and the check digit. sequence is 0-4999; men take 5000 up.
QString identityNumber(const QDate& birthDate, bool female, int sequence, bool citizen);

// Fills the four qualification columns so that the first non-blank one gives
// type 1-4; type 0 leaves all four empty. Qualification names the highest.
void setQualification(EducatorRow& educator, int type);

// "first.surname@domain" in lower case, without blanks or apostrophes.
QString emailAddress(const QString& firstNames, const QString& surname, const QString& domain);

// The educator code: "ED" and four digits.
QString educatorKey(int edId);

// The stored text of a post level, "01" to "05".
QString postLevelText(int level);

}  // namespace schooldb
