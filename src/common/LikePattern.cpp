/*
 * Compiles a Like pattern once into a list of tokens, then matches texts against them one
 * character at a time. The constructor gathers runs of literal characters, passes each run through
 * the reading and turns each wildcard or bracket list into a token. matches passes the whole text
 * through the same reading first, so both sides are compared in the same form. An InvalidPattern
 * thrown by the constructor carries the number and text that callers report.
 */
#include "common/LikePattern.h"

using namespace Qt::StringLiterals;

LikePattern::InvalidPattern::InvalidPattern() : std::runtime_error("Invalid pattern string") {}

QString LikePattern::InvalidPattern::description() { return u"Invalid pattern string"_s; }

LikePattern::LikePattern(const QString& pattern, Reading reading) : m_reading(reading)
{
    // Literal characters are read a run at a time, so that a letter and an
    // accent typed after it read together as the texts do.
    QString run;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const bool literal = c != QLatin1Char('*') && c != QLatin1Char('?') && c != QLatin1Char('#') &&
                             c != QLatin1Char('[');
        if (literal) {
            run += c;
            continue;
        }
        addLiterals(run);
        run.clear();
        Token token{};
        if (c == QLatin1Char('*')) {
            token.kind = Token::Kind::AnyRun;
        } else if (c == QLatin1Char('?')) {
            token.kind = Token::Kind::AnyOne;
        } else if (c == QLatin1Char('#')) {
            token.kind = Token::Kind::Digit;
        } else {  // "[", a list
            const qsizetype close = pattern.indexOf(QLatin1Char(']'), i + 1);
            if (close < 0)
                throw InvalidPattern();
            token.kind = Token::Kind::List;
            qsizetype j = i + 1;
            // A "!" right after "[" negates the list; "[!]" keeps its token and then matches any
            // one character.
            if (j < close && pattern[j] == QLatin1Char('!')) {
                token.negated = true;
                ++j;
            }
            while (j < close) {
                const QChar first = read(pattern[j]);
                // A range needs a character on each side of the "-": in "[a-]" the "a" and the "-"
                // are two single characters.
                if (j + 2 < close && pattern[j + 1] == QLatin1Char('-')) {
                    const QChar last = read(pattern[j + 2]);
                    if (last < first)
                        throw InvalidPattern();
                    token.ranges.emplace_back(first, last);
                    j += 3;
                } else {
                    token.ranges.emplace_back(first, first);
                    ++j;
                }
            }
            i = close;
            if (token.ranges.empty() && !token.negated)
                continue;  // "[]" stands for no character at all
        }
        m_tokens.push_back(std::move(token));
    }
    addLiterals(run);
}

// A list character the reading turns into more or fewer than one character is kept as typed.
QChar LikePattern::read(QChar c) const
{
    if (m_reading == nullptr)
        return c;
    const QString readAs = m_reading(QStringView(&c, 1));
    return readAs.size() == 1 ? readAs.front() : c;
}

void LikePattern::addLiterals(const QString& run)
{
    // The reading may change how many characters a run has, so tokens are made from its result.
    for (const QChar c : m_reading != nullptr ? m_reading(run) : run) {
        Token token{};
        token.kind = Token::Kind::Literal;
        token.literal = c;
        m_tokens.push_back(std::move(token));
    }
}

bool LikePattern::tokenMatches(const Token& token, QChar c)
{
    switch (token.kind) {
    case Token::Kind::Literal:
        return c == token.literal;
    case Token::Kind::AnyOne:
        return true;
    case Token::Kind::Digit:
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    case Token::Kind::List: {
        bool inList = false;
        for (const auto& [first, last] : token.ranges)
            inList = inList || (c >= first && c <= last);
        return inList != token.negated;
    }
    // AnyRun never reaches this switch, because matches deals with it before calling.
    case Token::Kind::AnyRun:
        break;
    }
    return false;
}

bool LikePattern::matches(const QString& given) const
{
    const QString text = m_reading != nullptr ? m_reading(given) : given;
    // Greedy matching with one remembered "*": on a mismatch the last "*"
    // takes one more character. Linear in practice, never exponential.
    std::size_t t = 0;
    qsizetype s = 0;
    std::size_t starToken = m_tokens.size();
    qsizetype starText = 0;
    // With an empty text the loop does not run, so only a pattern made of "*" alone, or no tokens
    // at all, matches it.
    while (s < text.size()) {
        if (t < m_tokens.size() && m_tokens[t].kind == Token::Kind::AnyRun) {
            starToken = t++;
            starText = s;
        } else if (t < m_tokens.size() && tokenMatches(m_tokens[t], text[s])) {
            ++t;
            ++s;
        } else if (starToken < m_tokens.size()) {
            t = starToken + 1;
            s = ++starText;
        } else {
            return false;
        }
    }
    // Trailing "*" tokens match nothing, so they are skipped before checking that every token was
    // used.
    while (t < m_tokens.size() && m_tokens[t].kind == Token::Kind::AnyRun)
        ++t;
    return t == m_tokens.size();
}
