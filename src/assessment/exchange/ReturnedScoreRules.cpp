/*
 * Decides whether a returned file belongs to this school and whether each of its score rows can be
 * imported. WholeNumber is the single test for numeric values. learnerRefusal uses it to check a
 * learner ID against the set of registered learners, and AnswerRefusal and FinalScoreRefusal build
 * on that. Each returns the first reason it finds as a message for the user, with shown rendering
 * the value at fault.
 */
#include "assessment/exchange/ReturnedScoreRules.h"


#include <cmath>

using namespace Qt::StringLiterals;

namespace assessment {
namespace {

// Used for school names and EMIS codes, so " abc " and "ABC" compare equal.
bool sameText(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

// A value as the user may recognise it in the assessor's tool.
QString shown(const db::Value& value)
{
    if (value.isNull())
        return u"empty"_s;
    if (value.typeId() == QMetaType::QByteArray)
        return u"binary data"_s;
    return u"'%1'"_s.arg(value.toString());
}

// The learner's ID when it is a whole number of a registered learner, else
// why not.
std::optional<QString> learnerRefusal(const db::Value& learner, const QSet<qint64>& registered)
{
    const std::optional<qint64> id = WholeNumber(learner);
    if (!id)
        return u"the learner ID %1 is not a whole number"_s.arg(shown(learner));
    if (!registered.contains(*id))
        return u"learner %1 is not registered in this school"_s.arg(*id);
    return std::nullopt;
}

}  // namespace

bool IsSameSchool(const SchoolIdentity& file, const SchoolIdentity& own)
{
    // Codes decide only when both sides have one, so two schools with the same name match when
    // either of them lacks a code.
    if (!file.emisCode.trimmed().isEmpty() && !own.emisCode.trimmed().isEmpty())
        return sameText(file.emisCode, own.emisCode);
    return sameText(file.name, own.name);
}

QString DescribeSchool(const SchoolIdentity& school)
{
    const QString name = school.name.trimmed();
    const QString code = school.emisCode.trimmed();
    if (name.isEmpty() && code.isEmpty())
        return u"no school name or EMIS code"_s;
    if (code.isEmpty())
        return name + u", no EMIS code"_s;
    if (name.isEmpty())
        return u"no school name, EMIS code "_s + code;
    return name + u", EMIS code "_s + code;
}

std::optional<qint64> WholeNumber(const db::Value& value)
{
    if (value.isNull())
        return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
        return value.toLongLong();
    case QMetaType::Double: {
        const double number = value.toDouble();
        // Rejects NaN, infinities and fractions. 9.0e15 stays below 2^53, under which every whole
        // double is exact, so 7.0 gives 7 but 7.5 and 1e16 give none.
        if (!std::isfinite(number) || number != std::trunc(number) || std::fabs(number) > 9.0e15)
            return std::nullopt;
        return static_cast<qint64>(number);
    }
    case QMetaType::QString: {
        bool ok = false;
        // toLongLong in base 10 takes an optional sign and fails on anything else, so " -12 "
        // gives -12, while "12a" and an all-blank text give none.
        const qint64 number = value.toString().trimmed().toLongLong(&ok);
        return ok ? std::optional<qint64>(number) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<QString> AnswerRefusal(const ReturnedAnswer& answer, const QSet<qint64>& registered)
{
    if (std::optional<QString> refusal = learnerRefusal(answer.learner, registered))
        return refusal;
    // learnerRefusal has just found the ID to be a whole number, so the dereference holds.
    const QString learner = u"learner %1"_s.arg(*WholeNumber(answer.learner));
    const std::optional<qint64> key = WholeNumber(answer.keyQuestion);
    if (!key)
        return learner + u": the key question %1 is not a whole number"_s.arg(shown(answer.keyQuestion));
    // Only wholeness is checked: a negative score or one above the maximum passes.
    if (!WholeNumber(answer.score))
        return learner + u", key question %1: the score %2 is not a whole number"_s.arg(*key).arg(shown(answer.score));
    return std::nullopt;
}

std::optional<QString> FinalScoreRefusal(const ReturnedFinalScore& score, const QSet<qint64>& registered)
{
    if (std::optional<QString> refusal = learnerRefusal(score.learner, registered))
        return u"final score: "_s + *refusal;
    const QString learner = u"final score of learner %1"_s.arg(*WholeNumber(score.learner));
    // A subject group not finished yet may leave its scores empty.
    for (const db::Value& value : {score.finalScore, score.maxScore}) {
        // Null passes here, unlike an answer's score, which must always be a whole number.
        if (!value.isNull() && !WholeNumber(value))
            return learner + u": %1 is not a whole number"_s.arg(shown(value));
    }
    return std::nullopt;
}

}  // namespace assessment
