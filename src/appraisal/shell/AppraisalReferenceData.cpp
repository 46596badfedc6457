/*
 * Holds the fixed rows of the seven appraisal reference tables and builds them into ReferenceTable
 * values for RewriteReferenceTable. Two families are kept, one for post levels 1 and 2 and one for
 * post levels 3 to 5, each as standards, headings and rated items. An items table is derived by
 * walking its items in order, numbering them through each standard, lettering them under each
 * heading and copying in the heading's text, with a small per-family hook that sets the blanks
 * around the stored texts. The check-list questions form the seventh table, and all seven are
 * built once, on first use, and kept.
 */
#include "appraisal/shell/AppraisalReferenceData.h"

#include <QStringView>

using namespace Qt::StringLiterals;

namespace appraisal {
namespace {

// One row of a standards table; maxScore2 becomes a column only when standardsTable is asked for
// it.
struct StandardSource {
    // Stored as StandardID; headings and items name their standard by this number.
    int id;
    const char16_t* title;
    int maxScore;
    int maxScore2;  // post levels 4 and 5; unused by the post level 1 to 2 family
    const char16_t* levels;
};

// One row of a headings table; number counts from 1 within the standard and is what an item's
// heading field refers to.
struct HeadingSource {
    int standard;
    int number;
    const char16_t* text;
};

// A rated item under its heading. Items are numbered on through their
// standard; `number` is set only where the instrument skips ahead.
struct ItemSource {
    // standard and heading must match an entry of the family's heading array, or the item's
    // Criteria text comes out empty.
    int standard;
    int heading;
    const char16_t* activity;
    // 0 means the number after the previous item of the same standard.
    int number = 0;
};

// The two level texts differ only in the two trailing blanks; each is stored exactly as written,
// trailing blanks included.
constexpr const char16_t* kLevels = u"(1) Unacceptable (2) Acceptable(3) Good(4) Outstanding";
constexpr const char16_t* kLevelsWithTwoBlanks =
    u"(1) Unacceptable (2) Acceptable(3) Good(4) Outstanding  ";

// Post levels 1 and 2.

constexpr StandardSource kStandardsPL1to2[] = {
    {1, u"Creation of a positive learning environment", 28, 0, kLevels},
    {2, u"Curriculum knowledge, lesson planning and presentation", 48, 0, kLevels},
    {3, u"Learner assessment and achievement ", 28, 0, kLevelsWithTwoBlanks},
    {4, u"Professional development", 36, 0, kLevels},
    {5, u"Extra-mural and co-curricular participation", 12, 0, kLevels},
    {6, u"Management of curriculum ", 76, 0, kLevels},
};

// Each row here becomes one stored heading row in this order, its number becoming CriteriaID; the
// items of the family look their Criteria text up in this array by standard and number.
constexpr HeadingSource kHeadingsPL1to2[] = {
    {1, 1, u"Learning and teaching environment"},
    {1, 2, u"Classroom Management"},
    {2, 1, u"Knowledge of subject"},
    {2, 2, u"Planning and presentation"},
    {2, 3, u"Management of work schedule"},
    {2, 4, u"Record keeping"},
    {3, 1, u"feedback to learners"},
    {3, 2, u"Knowledge and application of forms of assessment"},
    {3, 3, u"Learner progress and achievement"},
    {4, 1, u"Participation in continuous professional development"},
    {4, 2, u"Educator professionalism"},
    {5, 1, u"Participation in extra-mural and co-curricular activities"},
    {6, 1, u"Providing leadership, mentoring, support and development"},
    {6, 2, u"Administration of resources and records"},
    {6, 3, u"Decision-making and accountability"},
    {6, 4, u"Policy Development and implementation"},
};

// Stored with one leading blank added to each text.
constexpr ItemSource kItemsPL1to2[] = {
    {1, 1, u"Seating arrangement promotes effective teaching and learning"},
    {1, 1, u"Classroom is neat, well organised and displays learners' work and learning material"},
    {1, 1, u"Classroom is safe, well lit and accessible to all learners"},
    {1, 2, u"Establishes clear classroom rules and applies them consistently"},
    {1, 2, u"Manages learner behaviour fairly and with respect"},
    {1, 2, u"Uses teaching time effectively and starts lessons on time"},
    {1, 2, u"Involves every learner and attends to learners with barriers to learning"},

    {2, 1, u"Has adequate subject knowledge and uses it effectively "},
    {2, 1, u"Keeps up to date with developments in the subject and the curriculum"},
    {2, 1, u"Relates the subject to learners' everyday lives and to other learning areas"},
    {2, 2, u"Prepares lessons with clear outcomes in line with the curriculum"},
    {2, 2, u"Uses a variety of teaching methods suited to the lesson and the learners"},
    {2, 2, u"Uses teaching aids and resources effectively"},
    {2, 2, u"Presents lessons clearly and at a pace that suits the learners"},
    {2, 2, u"Encourages learners to ask questions and to think critically"},
    {2, 3, u"Keeps a work schedule that covers the curriculum for the year"},
    {2, 3, u"Keeps to the work schedule and catches up where teaching time was lost"},
    {2, 4, u"Keeps accurate and up-to-date records of learner attendance and marks"},
    {2, 4, u"Keeps planning files and learner records neat and available for inspection"},

    {3, 1, u"Gives learners timely feedback on their work"},
    {3, 1, u"Feedback is constructive and shows learners how to improve"},
    {3, 1, u"Marks and returns learners' work regularly"},
    {3, 2, u"Uses a variety of assessment forms suited to the outcomes being assessed"},
    {3, 2, u"Sets assessment tasks at the right level and with clear criteria"},
    {3, 3, u"Monitors learner progress and keeps parents informed"},
    {3, 3, u"Plans and gives support to learners who are not achieving"},

    {4, 1, u"Takes part in workshops, courses and other professional development activities"},
    {4, 1, u"Applies in the classroom what was learnt in professional development"},
    {4, 1, u"Reflects on own practice and seeks ways to improve it"},
    {4, 2, u"Is punctual and regular in attendance"},
    {4, 2, u"Treats learners, colleagues and parents with respect"},
    {4, 2, u"Upholds the code of professional ethics"},
    {4, 2, u"Works well with colleagues and shares ideas and resources"},
    {4, 2, u"Carries out the duties given by the school management and meets deadlines"},
    {4, 2, u"Sets an example to learners in dress, language and conduct"},

    {5, 1, u"Takes part in extra-mural and sporting activities of the school"},
    {5, 1, u"Helps to organise co-curricular activities and school functions"},
    {5, 1, u"Encourages learners to take part in activities outside the classroom"},

    {6, 1, u"Gives direction and support to the educators of the phase or department"},
    {6, 1, u"Mentors new and less experienced educators"},
    {6, 1, u"Controls educators' work (checks preparations, quality of tests, marking of tasks, etc)"},
    {6, 1, u"Holds regular meetings of the phase or department and keeps minutes"},
    {6, 1, u"Identifies the development needs of educators and arranges support"},
    {6, 1, u"Visits classes and gives educators feedback on their teaching"},
    {6, 1, u"Leads by example in own teaching"},
    {6, 2, u"Keeps an inventory of the resources of the phase or department"},
    {6, 2, u"Sees to the fair and effective use of resources"},
    {6, 2, u"Keeps the records of the phase or department up to date"},
    {6, 2, u"Submits reports and returns accurately and on time"},
    {6, 2, u"Orders and distributes learning and teaching support material in good time"},
    {6, 3, u"Involves educators in decisions that affect them"},
    {6, 3, u"Makes decisions in line with policy and explains them clearly"},
    {6, 3, u"Accepts responsibility for the results of the phase or department"},
    {6, 3, u"Deals with problems and complaints promptly and fairly"},
    {6, 3, u"Reports on learner performance to the school management"},
    {6, 4, u"Takes part in drawing up school and departmental policies"},
    {6, 4, u"Sees that policies are carried out in the phase or department"},
};

// Post levels 3, 4 and 5.

constexpr StandardSource kStandardsPL3to4[] = {
    {1, u"Leading the learning school", 60, 60, kLevels},
    {2, u"Shaping the direction and development of the school", 40, 52, kLevels},
    {3, u"Managing quality and securing accountability", 44, 44, kLevels},
    {4, u"Developing and empowering self and others", 36, 36, kLevels},
    {5, u"Managing the school as an organisation", 40, 56, kLevels},
    {6, u"Managing human resources (staff) in the school", 8, 20, kLevels},
    {7, u"Management and advocacy of extra-mural activities", 8, 16, kLevels},
};

// The post level 3 to 5 headings, numbered from 1 within each standard; standards 6 and 7 have a
// single heading each, and standard 7's heading repeats its standard's title.
constexpr HeadingSource kHeadingsPL3to4[] = {
    {1, 1, u"Classroom teaching"},
    {1, 2, u"Support for the learning school"},
    {2, 1, u"Planning"},
    {2, 2, u"School Governing Body and the broader school community"},
    {3, 1, u"Securing accountability"},
    {3, 2, u"Managing the quality of teaching and learning"},
    {4, 1, u"Staff"},
    {4, 2, u"Self"},
    {5, 1, u"Financial Management"},
    {5, 2, u"General institutional management and administration"},
    {5, 3, u"Management of infrastructure"},
    {6, 1, u"Managing human resources (educators and support staff) in the school"},
    {7, 1, u"Management and advocacy of extra-mural activities"},
};

// The manager is appraised as a teacher too: the nine classroom items are the
// headings of the first three standards of post levels 1 and 2.
constexpr ItemSource kItemsPL3to4[] = {
    {1, 1, u"Learning and teaching environment"},
    {1, 1, u"Classroom Management"},
    {1, 1, u"Knowledge of subject"},
    {1, 1, u"Planning and presentation"},
    {1, 1, u"Management of work schedule"},
    {1, 1, u"Record keeping"},
    {1, 1, u"Feedback to learners"},
    {1, 1, u"Knowledge and application of forms of assessment"},
    {1, 1, u"Learner progress and achievement"},
    {1, 2, u"Promotes a culture of teaching and learning in the school"},
    {1, 2, u"Sets high expectations for learner achievement and monitors results"},
    {1, 2, u"Supports educators in improving their teaching"},
    {1, 2, u"Makes sure that the curriculum is delivered in every grade"},
    {1, 2, u"Provides resources that support teaching and learning"},
    {1, 2, u"Encourages the sharing of good practice among educators"},

    {2, 1, u"Develops a clear vision and mission for the school with the staff and governing body"},
    {2, 1, u"Draws up a school development plan with clear priorities and targets"},
    {2, 1, u"Involves staff in setting the school\u2019s goals"},
    {2, 1, u"Implements transparent decision making structures \u2013 accepts responsibility for decisions taken"},
    {2, 1, u"Monitors progress against the school development plan and adjusts it where needed"},
    {2, 1, u"Plans the school year, its calendar and timetable in good time"},
    {2, 1, u"Manages change in the school with care and consultation"},
    {2, 2, u"Supports the governing body in carrying out its functions"},
    {2, 2, u"Keeps parents informed of the school\u2019s progress and activities"},
    {2, 2, u"Builds good relations with the community and local organisations"},
    {2, 2, u"Encourages parents to take part in the life of the school"},
    {2, 2, u"Represents the school well at meetings and functions"},
    {2, 2, u"Works with the department and other schools for the benefit of learners"},

    {3, 1, u"Sees that staff know their duties and are held accountable for them"},
    {3, 1, u"Reports on the performance of the school to the governing body and the department"},
    {3, 1, u"Monitors the attendance and punctuality of staff and learners"},
    {3, 1, u"Sees that school policies and departmental regulations are followed"},
    {3, 1, u"Keeps accurate records of school decisions and meetings"},
    {3, 1, u"Deals with grievances and misconduct according to the prescribed procedures"},
    {3, 2, u"Monitors the quality of teaching through class visits and work checks"},
    {3, 2, u"Analyses learner results and plans improvement with the staff"},
    {3, 2, u"Sees that assessment is fair, regular and moderated"},
    {3, 2, u"Checks learners\u2019 books and portfolios regularly"},
    {3, 2, u"Takes part in quality assurance and whole-school evaluation"},

    {4, 1, u"Identifies the development needs of staff"},
    {4, 1, u"Arranges training and support that meet those needs"},
    {4, 1, u"Delegates duties fairly and according to ability"},
    {4, 1, u"Motivates staff and recognises good work"},
    {4, 1, u"Mentors and guides staff in leadership roles"},
    {4, 1, u"Encourages teamwork and open communication among staff"},
    {4, 1, u"Manages the performance appraisal of staff fairly and on time"},
    {4, 2, u"Takes part in professional development for own growth as a leader"},
    {4, 2, u"Reflects on own leadership and acts on feedback"},

    {5, 1, u"Draws up the school budget with the finance committee"},
    {5, 1, u"Controls spending in line with the approved budget"},
    {5, 1, u"Keeps proper financial records that are audited every year"},
    {5, 1, u"Collects and banks school funds according to the prescribed procedures"},
    {5, 1, u"Reports on school finances to the governing body and parents"},
    {5, 2, u"Keeps school records, files and correspondence in order"},
    {5, 2, u"Submits returns and reports to the department accurately and on time"},
    {5, 2, u"Manages the admission of learners according to policy"},
    {5, 2, u"Draws up a fair timetable and allocation of duties"},
    {5, 2, u"Communicates decisions and information to staff in good time"},
    {5, 3, u"Keeps an up-to-date asset register of the school"},
    {5, 3, u"Sees that school property is secured and insured"},
    {5, 3, u"Plans the use of classrooms and facilities effectively"},
    // Per-educator rows refer to this item by 18, so its number stays.
    {5, 3, u"School buildings, ablutions facilities and grounds are properly maintained", 18},

    {6, 1, u"Fills posts according to the staff establishment and the prescribed procedures"},
    {6, 1, u"Sees that every staff member has a clear job description"},
    {6, 1, u"Manages staff leave and absence according to policy"},
    {6, 1, u"Deals with labour relations matters fairly and promptly"},
    {6, 1, u"Looks after the health, safety and well-being of staff"},

    {7, 1, u"Draws up a programme of extra-mural activities for the school"},
    {7, 1, u"Gives every learner the chance to take part in extra-mural activities"},
    {7, 1, u"Allocates extra-mural duties fairly among the staff"},
    {7, 1, u"Provides facilities and equipment for sport and cultural activities"},
    {7, 1, u"Keeps learners safe during extra-mural activities and travel"},
};

// Each question's ItemID is its position counted from 1, so their order here is their key. Doubled
// blanks inside some questions are stored as they stand, and the first and fourth questions,
// identical in text, get IDs 1 and 4.
constexpr const char16_t* kCheckListItems[] = {
    u"Did you Finalize your midyear appraisal with your supervisor by June?",
    u"Did you Finalize your Annual appraisal with your supervisor by December?",
    u"Did you Finalize a Workplan with  your supervisor by 28th February?",
    u"Did you Finalize your midyear appraisal with your supervisor by June?",
    u"Did you Finalize  your Annual appraisal with your supervisor by December?",
    u"Did you Finalize the Workplan of all educators, that you supervise , by 28th February?",
    u"Did you Finalize the midyear appraisal of all educators, that you supervise , by June?",
    u"Did you Finalize  the Annual appraisal of all educators, that you supervise, by December?",
    u"Did you Finalize the Workplan of the principal , by 28th February?",
    u"Did you Finalize the midyear appraisal of the principal, by June?",
    u"Did you Finalize  the Annual appraisal of the principal, by December?",
};

// Copies a null-terminated UTF-16 literal into a QString.
QString text(const char16_t* source) { return QStringView(source).toString(); }
// Every whole number in these tables is stored as a qlonglong value.
db::Value longValue(int value) { return qlonglong(value); }

template <std::size_t N>
ReferenceTable standardsTable(const QString& name, const StandardSource (&standards)[N],
                              bool withMaxScore2)
{
    // Column order is StandardID, Standard, MaxScore, then MaxScore2 when asked, then
    // LevelsOfPerformance; the rows below are built in the same order, so columns and rows must
    // change together.
    ReferenceTable table{name, {u"StandardID"_s, u"Standard"_s, u"MaxScore"_s}, {}};
    // Only the post level 3 to 5 family asks for MaxScore2; for the other the zero in maxScore2 is
    // never read.
    if (withMaxScore2)
        table.columns << u"MaxScore2"_s;
    table.columns << u"LevelsOfPerformance"_s;
    // One row per standard, in array order.
    for (const StandardSource& standard : standards) {
        db::Params row{longValue(standard.id), text(standard.title), longValue(standard.maxScore)};
        if (withMaxScore2)
            row.push_back(longValue(standard.maxScore2));
        row.push_back(text(standard.levels));
        table.rows.push_back(std::move(row));
    }
    return table;
}

template <std::size_t N>
ReferenceTable headingsTable(const QString& name, const HeadingSource (&headings)[N])
{
    // Each row holds the standard, the heading's number as CriteriaID and its text as Criteria,
    // taken as written with no blanks added.
    ReferenceTable table{name, {u"StandardID"_s, u"CriteriaID"_s, u"Criteria"_s}, {}};
    for (const HeadingSource& heading : headings)
        table.rows.push_back({longValue(heading.standard), longValue(heading.number), text(heading.text)});
    return table;
}

template <std::size_t N>
QString headingText(const HeadingSource (&headings)[N], int standard, int headingNumber)
{
    // A linear search over the family's headings; with no match the empty string is returned and
    // becomes the item's Criteria.
    for (const HeadingSource& heading : headings) {
        if (heading.standard == standard && heading.number == headingNumber)
            return text(heading.text);
    }
    return {};
}

// How a family stores the item's own text and its heading's text.
using StoredItemTexts = void (*)(int standard, int itemId, QString& activity, QString& criteria);

// Post levels 1 and 2 store one blank before both the item's activity and its heading's text, so
// "Classroom Management" is stored as " Classroom Management".
void storedPL1to2(int, int, QString& activity, QString& criteria)
{
    activity.prepend(u' ');
    criteria.prepend(u' ');
}

// Post levels 3 to 5 store the activity as written and give the heading's text one trailing blank,
// except on item 1 of standard 1, whose "Classroom teaching" stays bare. itemId is the item's
// number after numbering, so an explicit number is what is tested.
void storedPL3to4(int standard, int itemId, QString&, QString& criteria)
{
    if (standard != 1 || itemId != 1)
        criteria.append(u' ');
}

// Items are numbered on through their standard; letters restart under each heading.
template <std::size_t N, std::size_t H>
ReferenceTable itemsTable(const QString& name, const ItemSource (&items)[N],
                          const HeadingSource (&headings)[H], StoredItemTexts stored)
{
    // The columns are the standard, the item's number as CriteriaID, its letter, its activity, its
    // heading's text as Criteria and the heading's number as CriteriaNo.
    ReferenceTable table{name,
                         {u"StandardID"_s, u"CriteriaID"_s, u"CriteriaLetter"_s, u"Activity"_s,
                          u"Criteria"_s, u"CriteriaNo"_s},
                         {}};
    // These carry the running position across items, which is why the arrays must keep each
    // standard's items together and each heading's items together.
    int standard = 0;
    int heading = 0;
    int itemNumber = 0;
    char16_t letter = u'a';
    for (const ItemSource& item : items) {
        // A new standard restarts the numbering and forgets the heading, so the check below also
        // restarts the letter when the new standard begins with the same heading number as the
        // last one ended on.
        if (item.standard != standard) {
            standard = item.standard;
            itemNumber = 0;
            heading = 0;
        }
        if (item.heading != heading) {
            heading = item.heading;
            letter = u'a';
        }
        // In standard 5 of post levels 3 to 5, headings 1 and 2 hold items 1 to 5 and 6 to 10,
        // heading 3 goes on with 11, 12 and 13, and its last item takes 18 from its number field;
        // an item after it would get 19.
        itemNumber = item.number != 0 ? item.number : itemNumber + 1;
        QString activity = text(item.activity);
        QString criteria = headingText(headings, item.standard, item.heading);
        // The hook runs on copies before they are stored, and it gets the item's final number, so
        // storedPL3to4 tests the same CriteriaID that is stored.
        stored(item.standard, itemNumber, activity, criteria);
        // In standard 1 of post levels 1 and 2, heading 1 gives items 1 to 3 lettered a to c, and
        // heading 2 gives items 4 to 7 lettered a to d.
        table.rows.push_back({longValue(item.standard), longValue(itemNumber), QString(QChar(letter)),
                              activity, criteria, longValue(item.heading)});
        // The letter advances by character code after every item and is reset only on a change of
        // heading.
        ++letter;
    }
    return table;
}

ReferenceTable checkListTable()
{
    ReferenceTable table{u"Telvo_PM_CheckListItems"_s, {u"ItemID"_s, u"ItemDesc"_s}, {}};
    // The pre-increment below numbers the questions from 1, in array order.
    int itemId = 0;
    for (const char16_t* question : kCheckListItems)
        table.rows.push_back({longValue(++itemId), text(question)});
    return table;
}

}  // namespace

const std::vector<ReferenceTable>& TelvoReferenceTables()
{
    // Built on the first call and kept for the rest of the run. SetUpTelvoTables rewrites them in
    // this order: both headings tables, both standards tables, both items tables, then the check
    // list.
    static const std::vector<ReferenceTable> tables{
        headingsTable(u"Telvo_CriteriaPL1to2"_s, kHeadingsPL1to2),
        headingsTable(u"Telvo_Criterias"_s, kHeadingsPL3to4),
        standardsTable(u"Telvo_PerformanceStandards"_s, kStandardsPL1to2, false),
        standardsTable(u"Telvo_PerformanceStandardsPL3to4"_s, kStandardsPL3to4, true),
        itemsTable(u"Telvo_PerformanceCriterias"_s, kItemsPL1to2, kHeadingsPL1to2, storedPL1to2),
        itemsTable(u"Telvo_PerformanceCriteriasPL3to4"_s, kItemsPL3to4, kHeadingsPL3to4,
                   storedPL3to4),
        checkListTable(),
    };
    // Every call returns a reference to the same vector.
    return tables;
}

}  // namespace appraisal
