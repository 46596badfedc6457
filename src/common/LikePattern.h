#pragma once

#include <QString>

#include <stdexcept>
#include <vector>

// A text pattern of the host platform's Like operator: "*" any run of
// characters (none included), "?" any one character, "#" any one digit,
// "[A-F]" one character of a list or range and "[!A-F]" one outside it;
// every other character stands for itself. Letter case counts, unless the
// pattern is given a reading that sets it aside.
class LikePattern {
public:
    // How the pattern's characters and the texts it meets are read: each
    // as the function gives it (a name as the name order reads it, say),
    // rather than as it stands. The wildcards stay what they are.
    using Reading = QString (*)(QStringView text);

    // Throws InvalidPattern for a pattern such as an unclosed "[" or a range
    // whose ends are the wrong way round.
    explicit LikePattern(const QString& pattern, Reading reading = nullptr);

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
    // A character of a list, read one for one where the reading keeps it one.
    QChar read(QChar c) const;
    void addLiterals(const QString& run);

    Reading m_reading;
    std::vector<Token> m_tokens;
};
