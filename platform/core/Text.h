#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

namespace platform {

// Windows-1252, the code page of every data file. Characters that the code page lacks become '?'.
QByteArray toCp1252(const QString& text);
QString fromCp1252(QByteArrayView bytes);

// The line ends of the data files.
inline const QString CrLf = QStringLiteral("\r\n");

// Chr(n) for a code of the code page (0-255), as the files hold it.
QChar chr(int code);

// VB-style helpers on program texts; positions are 1-based where the program counts so.
QString left(const QString& s, int n);
QString right(const QString& s, int n);
QString mid(const QString& s, int start1, int length = -1);
int inStr(int start1, const QString& haystack, const QString& needle); // 0 when not found
QString trim(const QString& s);                                        // blanks only, as the program trims

// The text with each line break in it (CR LF, a lone CR, a lone LF) made one blank.
QString lineBreaksAsBlanks(const QString& text);
// The text as a single-line box holds it: the line breaks at its ends dropped, each one inside made one blank.
QString singleLine(const QString& text);

// The platform's text-to-number and text-to-Boolean conversions. Both throw Type mismatch (13) on a text
// they cannot read, and Overflow (6) for a 16-bit value out of range.
int16_t toInt16(const QString& text);
int32_t toInt32(const QString& text);
float toSingle(const QString& text); // the locale's decimal separator applies
bool toBoolean(const QString& text); // "True"/"False" (any case), or a number: 0 is false

// A number by the program's patterns ("000", "0#", "###,###,###,###,###"): 0 is a digit always shown, # a digit
// shown only when significant (so 0 under "###" gives an empty text), "." the locale's decimal separator, and a
// "," between digit places groups by threes with the locale's separator. Rounds half away from zero; a negative
// value carries a leading minus. Other characters before or after the digit places stand for themselves.
QString formatNumber(double value, const QString& pattern);

// The places of `count` texts in the order that a stable case-blind sort gives them: exactly the order of
// QString::compare(a, b, Qt::CaseInsensitive), equal texts in the order they came.
std::vector<qsizetype> noCaseOrder(const QString* texts, qsizetype count);
// Whether that order is the texts' own. The program writes its sorted files in order, so a list read back
// mostly is, and then needs neither folding nor sorting.
bool inNoCaseOrder(const QString* texts, qsizetype count);

} // namespace platform
