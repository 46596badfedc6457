#pragma once

#include <QString>

#include <optional>

namespace assessment {

// The languages of learning and teaching by the codes that Learner_Info
// stores, fixed in the programs: 1 "Afrikaans" to 11 "XiTsonga". Any other
// code has no name here.
std::optional<QString> LanguageName(qint64 code);
std::optional<int> LanguageCode(const QString& name);

}  // namespace assessment
