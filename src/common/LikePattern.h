#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

// A text pattern of the host platform's Like operator: "*" any run of
// characters (none included), "?" any one character, "#" any one digit,
// "[A-F]" one character of a list or range and "[!A-F]" one outside it;
// every other character stands for itself. Letter case counts.
class LikePattern {
public:
    // Throws InvalidPattern for a pattern such as an unclosed "[" or a range
    // whose ends are the wrong way round.
    explicit LikePattern(const QString& pattern);

    bool matches(const QString& text) const;

    // The host platform's number and text for a pattern it cannot read.
    class InvalidPattern : public std::runtime_error {
    public:
        InvalidPattern();
        static constexpr int Number = 93;
        static QString description();
    };

private:
    struct Token {
        enum class Kind { Literal, AnyRun, AnyOne, Digit, List } kind;
        QChar literal;
        std::vector<std::pair<QChar, QChar>> ranges;  // List: the characters or ranges
        bool negated = false;                         // List: "[!...]"
    };

    static bool tokenMatches(const Token& token, QChar c);

    std::vector<Token> m_tokens;
};
