#pragma once

#include "schooldb/SchoolBuilder.h"

#include <QStringView>

#include <array>
#include <vector>

// The named rows of the fixed test school, for tests to find them by key.
namespace schooldb::fixture {

// ---- Educators (EdID) --------------------------------------------------------
// Current, post levels "01"-"05" (the register lists these 24).
inline constexpr int Principal = 1001;         // PL "04", e-mail, Tel2, "Permanent", "Paid by State"
inline constexpr int DeputyA = 1002;           // PL "03" "Deputy Principal"; e-mail "   "
inline constexpr int DeputyB = 1003;           // PL "03" "Deputy Principal"
inline constexpr int HodA = 1004;              // PL "02" "HOD"; e-mail; user 17 appraises with it
inline constexpr int HodB = 1005;              // PL "02" "HOD"; e-mail Null
inline constexpr int HodC = 1006;              // PL "02" "HOD"; e-mail ""
inline constexpr int PostLevel5 = 1007;        // PL "05", Actual "Other"
inline constexpr int SpecialEducator = 1008;   // PL "01" "Special Educator"
inline constexpr int RemedialEducator = 1009;  // PL "01" "Remedial Educator"
inline constexpr int ActingHod = 1010;         // PL "01", Actual "Educator", Acting "HOD"
inline constexpr int NdlovuT = 1011;           // surname "Ndlovu", initials "T"
inline constexpr int NdlovuA = 1012;           // surname "Ndlovu", initials "A"
inline constexpr int DOliveira = 1013;         // surname "D'Oliveira", race "Other"
inline constexpr int ShortBirthDate = 1014;    // BirthDate "198109" (6 characters)
inline constexpr int NoQualificationType = 1015;  // all four qualification columns ""
inline constexpr int Profile6Educator = 1016;  // user 15's; subjects taught and qualified
inline constexpr int YoungEducator = 1017;     // born 2001: IDNumber "010315..."
inline constexpr int DeputyInCapitals = 1024;  // PL "03", Actual "DEPUTY PRINCIPAL"
// Plain PL "01" educators, 1018-1023.
inline constexpr std::array<int, 16> PostLevel1 = {1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015,
                                                   1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023};
// PL "01" educators for HodA to appraise (tests seed Telvo_Educator_Appraiser).
inline constexpr std::array<int, 3> AppraiseesOfHodA = {1018, 1019, 1020};
// Archived.
inline constexpr int ArchivedPostLevel1 = 1025;
inline constexpr int ArchivedPostLevel3 = 1026;  // "Deputy Principal"
// Current, but never listed by the register.
inline constexpr int PostLevelEmpty = 1027;  // PostLevel ""
inline constexpr int PostLevelNull = 1028;   // PostLevel Null
inline constexpr int PostLevel00 = 1029;     // PostLevel "00"
inline constexpr int PostLevel06 = 1030;     // PostLevel "06"
inline constexpr int FirstEducator = 1001;
inline constexpr int LastEducator = 1030;

// E-mail of the educators that tests make appraisers.
inline constexpr int EmailReal = HodA;
inline constexpr int EmailNull = HodB;
inline constexpr int EmailEmpty = HodC;
inline constexpr int EmailBlanks = DeputyA;
// NatureofApointment other than "Permanent"; Remuneration other than "Paid by State".
inline constexpr int NaturePermanentUpper = DeputyA;  // "PERMANENT"
inline constexpr int NaturePermanentLower = HodA;     // "permanent"
inline constexpr int NatureTemporary = HodC;          // also YoungEducator
inline constexpr int NatureSubstitute = PostLevel5;
inline constexpr int NatureEmpty = 1018;
inline constexpr std::array<int, 2> PaidBySgb = {1019, 1022};
inline constexpr int RemunerationNull = 1021;

// ---- Staff members (StaffID) --------------------------------------------------
inline constexpr int AssessorA = 5001;
inline constexpr int AssessorB = 5002;
inline constexpr int ArchivedAssessor = 5003;
inline constexpr int ResourcePersonA = 5004;  // surname "Mahlaba", as ResourcePersonB
inline constexpr int ResourcePersonB = 5005;
inline constexpr int ArchivedResourcePerson = 5006;
inline constexpr int CircuitManager = 5007;
inline constexpr int AdministrationClerk = 5008;
inline constexpr int ArchivedGeneralAssistant = 5009;

// ---- Accounts (GlobalSec.UserID) ----------------------------------------------
namespace user {
inline constexpr int Principal = 1;    // profile 1 → Principal; user name "TMokoena"
inline constexpr int Deputy = 2;       // profile 2 → DeputyA
inline constexpr int PostLevel1 = 3;   // profile 4 → 1018
inline constexpr int Profile1 = 10;    // → YoungEducator (PL 01)
inline constexpr int Profile2 = 11;    // → HodB (PL 02)
inline constexpr int Profile3 = 12;    // → DeputyB (PL 03)
inline constexpr int Profile4 = 13;    // → Principal (PL 04)
inline constexpr int Profile5 = 14;    // → PostLevel5 (PL 05)
inline constexpr int Profile6 = 15;    // → Profile6Educator (PL 01); the mixed password
inline constexpr int Profile7 = 16;    // → HodC (PL 02)
inline constexpr int Appraiser = 17;   // profile 5 → HodA; usercode near 2^31-1
inline constexpr int Archived = 18;    // profile 6 → ArchivedPostLevel1
inline constexpr int StaffLink = 19;   // profile 3, link type 2 → ResourcePersonA
inline constexpr int NullLink = 20;    // profile 5, LinkID Null
inline constexpr int ZeroLink = 21;    // profile 6, LinkID 0
inline constexpr int DuplicateFirst = 22;   // profile 6 → NdlovuT, user name "ndlovu"
inline constexpr int DuplicateSecond = 23;  // profile 6 → NdlovuA, user name "ndlovu"
inline constexpr int MixedCaseName = Principal;
inline constexpr int MixedPassword = Profile6;
inline constexpr int HighUserCode = Appraiser;
}  // namespace user

// Every account of the test school with its clear password, in UserID order.
const std::vector<Account>& accounts();
const Account& account(int userId);

// ---- Subjects -----------------------------------------------------------------
// Subjects.Id; each normal subject's official subject is Id + 300, whose
// SubjLocalID is the Id again.
namespace subject {
inline constexpr int Mathematics4 = 301;
inline constexpr int English4 = 302;
inline constexpr int NaturalSciences5 = 303;
inline constexpr int SocialSciences5 = 304;
inline constexpr int Afrikaans6 = 305;
inline constexpr int LifeSkills6 = 306;
inline constexpr int Mathematics7 = 307;
inline constexpr int EconomicSciences7 = 308;
inline constexpr int MismatchedKey = 309;      // official 609 has SubjLocalID 399 (no such subject)
inline constexpr int SharedOfficialA = 310;    // grade 4 } both official 610 (SubjLocalID 310)
inline constexpr int SharedOfficialB = 311;    // grade 5 }
inline constexpr int NoOfficialSubject = 312;  // OfficialSubjectID Null
inline constexpr int MismatchedOfficial = 609;
inline constexpr int MismatchedLocalId = 399;
inline constexpr int SharedOfficial = 610;
}  // namespace subject
// Subjects taught (Profile6Educator and HodA): year Y confidence 1, 2, 3, 5 for
// Mathematics4, English4, NaturalSciences5, SocialSciences5; 2 for the four
// odd subjects; year Y-1 confidence 1 for Afrikaans6.
// Qualified to teach: Profile6Educator Mathematics4 (3 years), English4 (1),
// NaturalSciences5 (0); HodA Mathematics7 (2); NoSpecialisation none.
inline constexpr int NoSpecialisation = 1018;

// ---- School --------------------------------------------------------------------
inline constexpr QStringView SchoolName = u"Lethabo Primary School";
inline constexpr QStringView District = u"Tshwane South";
inline constexpr QStringView Circuit = u"Circuit 4";
inline constexpr QStringView EmisCode = u"700400123";
inline constexpr QStringView TelCode1 = u"012";
inline constexpr QStringView Telephone1 = u"3456789";

// ---- Classes (ClassId) and learners (ID) ---------------------------------------
inline constexpr int ClassRA = 80001;
inline constexpr int Class1A = 80002;
inline constexpr int Class1B = 80003;
inline constexpr int Class1C = 80004;
inline constexpr int Class2A = 80005;

namespace language {
inline constexpr int Afrikaans = 1;
inline constexpr int English = 2;
inline constexpr int IsiNdebele = 3;
inline constexpr int IsiZulu = 6;
inline constexpr int SeSotho = 7;
inline constexpr int Other = 12;
inline constexpr int WithoutName = 13;  // no ReportLanguages row
}  // namespace language

// A qualifying learner: Grade 1, current, LSENStatus 1, GradeYears 1, born
// 10 Dec 2017 - 10 Aug 2019.
namespace learner {
// 1A: 37 qualifying English learners.
inline constexpr int FirstQualifying1A = 100001;
inline constexpr int Qualifying1ACount = 37;
inline constexpr int BornFirstDay = 100001;    // 20171210
inline constexpr int BornLastDay = 100002;     // 20190810
inline constexpr int IdNoNull = 100003;
inline constexpr int IdNoEmpty = 100004;
inline constexpr int PlacementNull = 100005;   // PreviousPlacementofSchool Null
inline constexpr int PlacementNone = 100006;   // 0; 1A's others cycle 0, 1, 2
inline constexpr int PlacementNonFormal = 100007;  // 1
inline constexpr int PlacementFormal = 100008;     // 2
inline constexpr int HomeLanguageNull = 100009;
// 1A, not sampled (English unless said).
inline constexpr int BornDayBefore = 100041;   // 20171209
inline constexpr int BornDayAfter = 100042;    // 20190811
inline constexpr int Lsen = 100043;            // LSENStatus 2
inline constexpr int Repeater = 100044;        // GradeYears 2
inline constexpr int Left = 100045;            // Status "A"
inline constexpr int BirthDateYearOnly = 100046;  // "2018"
inline constexpr int BirthDateEmpty = 100047;     // ""
inline constexpr int BirthDateNull = 100048;
inline constexpr int LanguageOther = 100049;        // language 12
inline constexpr int LanguageWithoutName = 100050;  // language 13
inline constexpr int LanguageNull = 100051;         // InstructionLanguage Null
inline constexpr int LastOf1A = 100051;
// 1B: 15 qualifying Afrikaans, then 15 qualifying IsiZulu.
inline constexpr int FirstAfrikaans1B = 100061;
inline constexpr int FirstIsiZulu1B = 100076;
inline constexpr int Count1BPerLanguage = 15;
// 1C: 5 qualifying SeSotho.
inline constexpr int FirstSeSotho1C = 100101;
inline constexpr int SeSotho1CCount = 5;
// RA: 10 learners of Grade R. 2A: 10 learners who would qualify but for
// their class's grade.
inline constexpr int FirstGradeR = 100121;
inline constexpr int GradeRCount = 10;
inline constexpr int FirstGrade2 = 100141;
inline constexpr int Grade2Count = 10;
// Grade 1 by Learner_Info.Grade, but in class 2A; language IsiNdebele.
inline constexpr int Grade1InClass2A = 100151;
}  // namespace learner

}  // namespace schooldb::fixture
