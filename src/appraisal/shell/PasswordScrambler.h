#pragma once

#include <QString>
#include <QtGlobal>

// The stored form of a user account's password. Digits, capital letters and
// small letters each move within their own range by the next value of a
// running multiply-add generator that starts from the account's seed; every
// other character passes unchanged and the length is kept. Each step maps a
// character c to (value - c) within its range, so the same call with the same
// seed turns a scrambled text back. The seed is advanced once per changed
// character, so the caller's seed has moved afterwards.
void ScramblePassword(QString& text, qint32& seed);
