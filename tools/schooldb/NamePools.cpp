/*
 * Supplies made-up South African surnames and first names, and the host race texts, for generated
 * people. The pools and the race texts are both indexed by the order of the Race enumerators, so
 * the three must be kept in step. Every draw comes from the caller's seeded generator, so the same
 * seed and the same order of calls give the same people. Each call to randomName uses up a varying
 * number of draws, so reordering calls changes every later name.
 */
#include "schooldb/NamePools.h"

#include "schooldb/RandomChoice.h"

#include <QStringList>

namespace schooldb {

namespace {

struct NamePool {
    QStringList surnames;
    QStringList maleNames;
    QStringList femaleNames;
};

// Splits on commas with no trimming, so the lists must have no space after a comma; spaces inside
// a name such as "van der Merwe" are kept.
QStringList split(const char16_t* names) { return QString::fromUtf16(names).split(QLatin1Char(',')); }

const NamePool& pool(Race race)
{
    // Entries are in Race order (African, Coloured, Indian, White, Other), each as surnames, male
    // names, female names.
    static const NamePool pools[] = {
        {split(u"Mokoena,Dlamini,Nkosi,Ndlovu,Khumalo,Mahlangu,Mthembu,Sithole,Zulu,Molefe,Mabena,"
               u"Shabalala,Ngcobo,Baloyi,Maluleke,Mathebula,Mudau,Tshabalala,Radebe,Nxumalo,Mkhize,"
               u"Buthelezi,Cele,Hlongwane,Masilela,Mnguni,Modise,Motaung,Sibiya,Ntuli,Maseko,Phiri,"
               u"Letsoalo,Mashaba,Makhubela,Nemukula,Ravele,Mabuza,Chauke,Ngobeni,Sebola,Kekana"),
         split(u"Thabo,Sipho,Themba,Mandla,Lwazi,Tshepo,Kagiso,Bongani,Sibusiso,Lucky,Tebogo,Kabelo,"
               u"Vusi,Jabu,Tsakani,Mpho,Karabo,Siyabonga,Nkosinathi,Katlego,Tumelo,Rudzani"),
         split(u"Nomsa,Thandiwe,Zanele,Lerato,Nokuthula,Precious,Ayanda,Palesa,Nthabiseng,Refilwe,"
               u"Busisiwe,Lindiwe,Dineo,Mbali,Zodwa,Khanyisile,Naledi,Boitumelo,Tsholofelo,"
               u"Nonhlanhla,Matshidiso,Mpho")},
        {split(u"Adams,Jacobs,Petersen,Williams,Hendricks,Fortuin,Isaacs,Abrahams,Daniels,Arendse,"
               u"Cupido,Jansen,Februarie,Solomons,Davids,Titus"),
         split(u"Ashwin,Clint,Reagan,Ebrahim,Marlon,Jerome,Shaun,Ricardo,Wesley,Brandon"),
         split(u"Chantal,Carmen,Fatima,Nicole,Charmaine,Natasha,Shireen,Melanie,Bronwyn,Lee-Ann")},
        {split(u"Naidoo,Pillay,Govender,Reddy,Moodley,Chetty,Singh,Maharaj,Padayachee,Naicker,"
               u"Moonsamy,Perumal"),
         split(u"Pravin,Kevin,Rajesh,Suren,Vishal,Anand,Kumaran,Nirvan,Yusuf,Deven"),
         split(u"Priya,Kavitha,Anusha,Shalini,Nerisha,Revathi,Sarisha,Trisha,Keshni,Aisha")},
        {split(u"van der Merwe,Botha,Pretorius,Smith,du Plessis,Nel,Venter,Coetzee,Fourie,le Roux,"
               u"van Wyk,Steyn,Kruger,Jonker,Marais,Olivier,Swanepoel,Erasmus"),
         split(u"Johan,Pieter,David,Jacques,Hendrik,Willem,Andre,Gert,Francois,Michael,Stefan"),
         split(u"Elize,Annelie,Marietjie,Sarah,Karin,Liezl,Susan,Hanlie,Chantelle,Michelle")},
        {split(u"D'Oliveira,Fernandes,Da Silva,Gomes,Ferreira,Mendes,Chen,Wong"),
         split(u"Marco,Antonio,Paulo,Wei,Luis"), split(u"Ana,Maria,Lucia,Mei,Sofia")},
    };
    // There is no bounds check, so race must be one of the five enumerators.
    return pools[static_cast<int>(race)];
}

}  // namespace

QString raceText(Race race)
{
    static const char16_t* const texts[] = {u"African/Black", u"Coloured", u"Asian/Indian", u"White",
                                            u"Other"};
    // The texts follow the same enumerator order as the pools.
    return QString::fromUtf16(texts[static_cast<int>(race)]);
}

Race randomRace(QRandomGenerator& random)
{
    // The weights sum to 100, giving percentages. For example, a draw of 85 becomes 85-80=5 and
    // then 5-9=-4, so index 1, Coloured.
    return static_cast<Race>(weightedIndex(random, {80, 9, 3, 7, 1}));
}

PersonName randomName(QRandomGenerator& random, Race race, bool female)
{
    const NamePool& names = pool(race);
    const QStringList& given = female ? names.femaleNames : names.maleNames;
    // The surname is drawn before the first name, and keeping this draw order keeps seeded schools
    // reproducible. Initials start empty and are filled below.
    PersonName name{pick(random, names.surnames), pick(random, given), {}};
    // About 30% of people draw a second name. A draw equal to the first name is still used up but
    // dropped, so somewhat fewer than 30% end up with two names.
    if (chance(random, 300)) {
        const QString second = pick(random, given);
        if (second != name.firstNames)
            name.firstNames += QLatin1Char(' ') + second;
    }
    name.initials = initialsOf(name.firstNames);
    return name;
}

// Splits on spaces, skipping empty parts, and takes each part's first character. "Sipho  Themba"
// gives "ST", and an empty text gives empty initials.
QString initialsOf(const QString& firstNames)
{
    QString initials;
    for (const QString& name : firstNames.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        initials += name.at(0);
    return initials;
}

}  // namespace schooldb
