/*
 * Holds the fixed text of the Grade 1 assessment instrument and turns it into the rows of four
 * tables. kItems gives each item its subject group, name, description and instruction for the
 * assessor. kQuestions lists the key questions, each tied to an item by id, and
 * kAssessorInstructions holds the general guidance. The builders number rows as they walk these
 * arrays, so array order fixes every stored number and key. AssessmentContent builds the four
 * tables once and hands out the same vector afterwards.
 */
#include "assessment/tables/AssessmentContent.h"

#include "assessment/tables/AssessmentTables.h"

using namespace Qt::StringLiterals;

namespace assessment {
namespace {

// One assessment item. id is the stored ItemID that questions point to. group indexes the
// builders' two-slot counters, so it must be 0 or 1.
struct ItemSource {
    int id;
    int group;
    // The texts are null-terminated UTF-16 literals, which QString::fromUtf16 reads up to the
    // terminator.
    const char16_t* name;
    const char16_t* description;
    const char16_t* instruction;  // what the assessor does and says for the item
};

// Key questions run on through their item; each is worth one mark.
struct QuestionSource {
    // Must match an ItemSource id; groupOf files an unknown id under Mathematics.
    int item;
    const char16_t* question;
};

// Key numbers start here and rise by one per question within each group. As listed, the 39
// mathematics questions take 1001 to 1039 and the 48 language questions take 2001 to 2048. Those
// are the counts in MathematicsKeyQuestions and LanguageKeyQuestions.
constexpr int FirstMathematicsKey = 1001;
constexpr int FirstLanguageKey = 2001;

// Mathematics items have ids 1 to 8 and language items 11 to 17. Array order, not id, sets each
// item's ItemNo and InstructionID.
constexpr ItemSource kItems[] = {
    {1, SubjectGroup::Mathematics, u"Counting", u"Counts objects reliably and counts forwards and backwards.",
     u"Place 12 counters on the mat. Ask the learner to count them, touching each one. For the oral counting, "
     u"let the learner count aloud without a number chart."},
    {2, SubjectGroup::Mathematics, u"Number symbols and names",
     u"Recognises, reads and writes number symbols and names up to 50.",
     u"Use the number chart and the number cards. Give the learner paper and a pencil for the written questions."},
    {3, SubjectGroup::Mathematics, u"Comparing and ordering numbers",
     u"Compares whole numbers and places them in order up to 50.",
     u"Say the numbers clearly and show them on cards. Accept the answer in words or by pointing."},
    {4, SubjectGroup::Mathematics, u"Place value", u"Recognises the tens and ones of two-digit numbers.",
     u"Give the learner bundles of ten sticks and loose counters."},
    {5, SubjectGroup::Mathematics, u"Problem solving", u"Solves word problems in context and calculates with "
     u"addition, subtraction, grouping, sharing, doubling and halving.",
     u"Read each problem aloud twice. The learner may use counters or fingers; note the answer only."},
    {6, SubjectGroup::Mathematics, u"Patterns", u"Copies, extends and makes simple patterns.",
     u"Use the coloured beads and the shape cards."},
    {7, SubjectGroup::Mathematics, u"Space and shape", u"Recognises two- and three-dimensional shapes and "
     u"describes position.",
     u"Show the shape cards and the objects one at a time; use the teddy bear and the box for position."},
    {8, SubjectGroup::Mathematics, u"Measurement and data handling",
     u"Compares lengths, knows the days of the week and reads a picture graph.",
     u"Show the two pencils side by side, and the picture graph of favourite fruit."},
    {11, SubjectGroup::Language, u"Listening and speaking",
     u"Listens to a story, follows instructions and speaks about familiar things.",
     u"Read the story \"The lost goat\" aloud once, with expression. Speak in the learner's language of learning "
     u"and teaching."},
    {12, SubjectGroup::Language, u"Phonological awareness",
     u"Hears syllables, rhymes and the sounds of words.",
     u"Say each word slowly and clearly; do not show it in writing."},
    {13, SubjectGroup::Language, u"Letter-sound knowledge",
     u"Knows the sound of each letter taught in the first term.",
     u"Show the letter cards one at a time. Ask for the sound, not the name of the letter."},
    {14, SubjectGroup::Language, u"Word recognition", u"Reads high-frequency words and simple decodable words.",
     u"Show the word cards one at a time; allow about five seconds for each word."},
    {15, SubjectGroup::Language, u"Reading aloud", u"Reads short sentences and a short passage aloud.",
     u"Give the learner the reading card. Do not read the sentences first."},
    {16, SubjectGroup::Language, u"Reading comprehension",
     u"Understands a short passage read by the learner or to the learner.",
     u"Read the passage \"At the river\" aloud once after the learner has read it, then ask the questions."},
    {17, SubjectGroup::Language, u"Writing", u"Writes letters, words and a short sentence.",
     u"Give the learner the writing page and a pencil. Say each sound or word twice."},
};

// Numbering follows array order within each group. A question inserted or moved therefore shifts
// the key and QuestionNo of every later question of its group, and Orvan_AssessmentScore rows
// carry that key.
constexpr QuestionSource kQuestions[] = {
    {1, u"Count the 12 counters on the mat. How many are there?"},
    {1, u"Count forwards from 17 to 30."},
    {1, u"Count backwards from 20 to 8."},
    {1, u"Count in twos from 2 to 20."},
    {1, u"Count in fives from 5 to 50."},
    {1, u"Count in tens from 10 to 100."},
    {2, u"Point to the number 14 on the number chart."},
    {2, u"Read the numbers on the card: 9, 16, 23, 41."},
    {2, u"Write the number 18."},
    {2, u"Write the number that I say: thirty-five."},
    {2, u"Match the number name \"seven\" to its number symbol."},
    {2, u"Show 8 on your fingers."},
    {3, u"Which is more, 15 or 12?"},
    {3, u"Which is less, 9 or 19?"},
    {3, u"Put these numbers in order from the smallest to the biggest: 7, 3, 11, 5."},
    {3, u"Which number comes just after 29?"},
    {3, u"Which number comes just before 40?"},
    {4, u"How many tens and how many ones are there in 23?"},
    {4, u"Make 34 with the bundles of ten and the loose counters."},
    {4, u"Which number is 2 tens and 6 ones?"},
    {4, u"Break 17 up into a ten and ones."},
    {5, u"Thabo has 5 sweets. He gets 3 more. How many sweets does he have now?"},
    {5, u"There are 9 birds in a tree. 4 fly away. How many birds are left?"},
    {5, u"What is 6 plus 7?"},
    {5, u"What is 14 minus 5?"},
    {5, u"Lerato has 8 apples and Sipho has 5. How many more apples does Lerato have?"},
    {5, u"Share 12 biscuits equally among 3 children. How many biscuits does each child get?"},
    {5, u"There are 4 cars with 2 people in each car. How many people are there altogether?"},
    {5, u"What is double 6?"},
    {5, u"What is half of 10?"},
    {6, u"Copy the bead pattern and make it longer: red, blue, red, blue, ..."},
    {6, u"Which number comes next: 2, 4, 6, 8, ...?"},
    {6, u"Make your own pattern with the shape cards and tell me about it."},
    {7, u"Point to the circle, the triangle and the square."},
    {7, u"Which of these objects is shaped like a ball?"},
    {7, u"Put the teddy bear in front of the box, and then behind the box."},
    {8, u"Which pencil is longer?"},
    {8, u"Which day comes after Monday?"},
    {8, u"Look at the picture graph. Which fruit did most children choose?"},

    {11, u"Who is the story about?"},
    {11, u"Tell the story again in your own words."},
    {11, u"Do what I say: stand up, touch your nose and sit down."},
    {11, u"Tell me about your family."},
    {11, u"What do you think happens next in the story?"},
    {11, u"Tell me what you see in the picture."},
    {12, u"Clap the syllables in your name."},
    {12, u"Clap the syllables in the word \"banana\"."},
    {12, u"Which two words rhyme: cat, hat, dog?"},
    {12, u"Say a word that rhymes with \"sun\"."},
    {12, u"What is the first sound in \"map\"?"},
    {12, u"What is the last sound in \"bed\"?"},
    {12, u"Put these sounds together to make a word: /s/ /i/ /t/."},
    {12, u"Break the word \"pot\" up into its sounds."},
    {13, u"Say the sound of the letter a."},
    {13, u"Say the sound of the letter m."},
    {13, u"Say the sound of the letter t."},
    {13, u"Say the sound of the letter s."},
    {13, u"Say the sound of the letter b."},
    {13, u"Say the sound of the letter l."},
    {13, u"Point to the letter that makes the sound /d/."},
    {13, u"Point to the letter that makes the sound /p/."},
    {14, u"Read the word \"the\"."},
    {14, u"Read the word \"is\"."},
    {14, u"Read the word \"and\"."},
    {14, u"Read the word \"my\"."},
    {14, u"Read the word \"we\"."},
    {14, u"Read the word \"go\"."},
    {14, u"Read the word \"mom\"."},
    {14, u"Read the word \"dog\"."},
    {15, u"Read the sentence: \"I see a cat.\""},
    {15, u"Read the sentence: \"The dog can run.\""},
    {15, u"Read the sentence: \"We go to school.\""},
    {15, u"Read the sentence: \"My mom is at home.\""},
    {15, u"Read the short passage \"At the river\" aloud."},
    {15, u"Point to each word as you read it."},
    {16, u"Where did the children go in the story?"},
    {16, u"What did the boy find at the river?"},
    {16, u"How did the girl feel at the end of the story?"},
    {16, u"Put the three picture cards of the story in order."},
    {16, u"Match the sentence to its picture."},
    {16, u"Why did the boy run home?"},
    {17, u"Write your name."},
    {17, u"Write the letters for the sounds that I say: /m/, /a/, /t/."},
    {17, u"Write the word \"cat\"."},
    {17, u"Write the word \"sun\"."},
    {17, u"Write a sentence about the picture."},
    {17, u"Copy the sentence: \"I like to play.\""},
};

// Kept in array order; the builder numbers them from 1.
constexpr struct {
    const char16_t* heading;
    const char16_t* instruction;
} kAssessorInstructions[] = {
    {u"Before the assessment",
     u"Check that you have the learner list of your school, the counters, bundles of ten sticks, number chart and "
     u"number cards, bead and shape cards, the letter, word and reading cards, the picture cards and a writing page "
     u"with a pencil for every learner."},
    {u"The place", u"Assess one learner at a time in a quiet place where the learner can see you and the "
     u"materials. The class teacher does not assess the learners of the own class."},
    {u"Putting the learner at ease", u"Greet the learner by name and talk for a moment about something familiar. "
     u"Tell the learner that this is not a test and that it is fine not to know an answer."},
    {u"Language", u"Assess language in the learner's language of learning and teaching, as the learner list "
     u"shows it. Mathematics may be explained in the home language when the learner does not understand."},
    {u"Marking", u"Give one mark for each key question the learner answers correctly without help, and none "
     u"otherwise. Record a mark for every key question, also when the learner gives no answer."},
    {u"Stopping", u"Stop a part when the learner gets five key questions in a row wrong, or becomes tired or "
     u"upset, and record the questions not asked as not answered."},
    {u"After the assessment", u"Thank the learner. Return the assessment database file to the school so that "
     u"the scores can be imported."},
};

// ItemNo counts within each group in array order. Id 1 gets ItemNo 1; id 11, the first language
// item, gets ItemNo 1 again, and id 17 gets 7.
ContentTable itemsTable()
{
    // These column names must match the Orvan_Items columns in AssessmentTables, because
    // insertRows builds its INSERT from them.
    ContentTable t{table::Items, {u"ItemID"_s, u"SubjectGroup"_s, u"ItemNo"_s, u"Item"_s, u"Description"_s}, {}};
    // After the walk, itemNo[0] has reached 8 and itemNo[1] has reached 7.
    int itemNo[2] = {0, 0};
    for (const ItemSource& item : kItems) {
        // Values follow the column list's order, because insertRows binds them by position.
        t.rows.push_back({item.id, item.group, ++itemNo[item.group], QString::fromUtf16(item.name),
                          QString::fromUtf16(item.description)});
    }
    return t;
}

// Searches kItems linearly by id. With no match it returns Mathematics, so such a question is
// numbered among the mathematics keys.
int groupOf(int itemId)
{
    for (const ItemSource& item : kItems) {
        if (item.id == itemId)
            return item.group;
    }
    return SubjectGroup::Mathematics;
}

// Each question takes the next key and the next QuestionNo of its item's group, running on across
// items. Item 1 has six questions, so item 2's first is key 1007 with QuestionNo 7. The first
// language question is key 2001 with QuestionNo 1, and every row has MaxScore 1.
ContentTable questionsTable()
{
    ContentTable t{table::Assessments,
                   {u"keyquestion"_s, u"SubjectGroup"_s, u"ItemID"_s, u"QuestionNo"_s, u"Question"_s, u"MaxScore"_s},
                   {}};
    // Indexed by SubjectGroup value, so the two sequences advance independently even if the groups
    // were interleaved.
    int next[2] = {FirstMathematicsKey, FirstLanguageKey};
    int number[2] = {0, 0};
    for (const QuestionSource& question : kQuestions) {
        const int group = groupOf(question.item);
        // next[group]++ hands out the current key and then advances. ++number[group] advances
        // first, so QuestionNo starts at 1.
        t.rows.push_back({next[group]++, group, question.item, ++number[group], QString::fromUtf16(question.question),
                          1});
    }
    return t;
}

// One row per item. InstructionID runs 1 to 15 in kItems order without restarting per group, so
// item 11 gets 9.
ContentTable instructionsTable()
{
    ContentTable t{table::Instructions, {u"InstructionID"_s, u"SubjectGroup"_s, u"ItemID"_s, u"Instruction"_s}, {}};
    int id = 0;
    for (const ItemSource& item : kItems)
        t.rows.push_back({++id, item.group, item.id, QString::fromUtf16(item.instruction)});
    return t;
}

// InstructionID 1 to 7 follows array order. These rows carry no subject group or item.
ContentTable assessorInstructionsTable()
{
    ContentTable t{table::AssessorInstruction, {u"InstructionID"_s, u"Heading"_s, u"Instruction"_s}, {}};
    int id = 0;
    for (const auto& instruction : kAssessorInstructions)
        t.rows.push_back({++id, QString::fromUtf16(instruction.heading), QString::fromUtf16(instruction.instruction)});
    return t;
}

}  // namespace

// A function-local static: the four tables are built on the first call only, and every later call
// returns the same vector. BuildOrvanTemplate inserts them in this order.
const std::vector<ContentTable>& AssessmentContent()
{
    static const std::vector<ContentTable> content = {questionsTable(), instructionsTable(), itemsTable(),
                                                      assessorInstructionsTable()};
    return content;
}

}  // namespace assessment
