#pragma once

#include <QString>

class QRandomGenerator;

namespace schooldb {

// The race texts of the host product, in the order of their codes 1-5.
enum class Race { African, Coloured, Indian, White, Other };

QString raceText(Race race);
// A race drawn in roughly the mix of a South African public school.
Race randomRace(QRandomGenerator& random);

struct PersonName {
    QString surname;
    QString firstNames;  // one or two names
    QString initials;    // the first letter of each first name
};

// The first letter of each first name.
QString initialsOf(const QString& firstNames);

// A name usual for the race and gender; sometimes with a second first name.
PersonName randomName(QRandomGenerator& random, Race race, bool female);

}  // namespace schooldb
