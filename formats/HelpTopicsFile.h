#pragma once

#include <QString>
#include <QStringList>

// The help topics, "Help_Topics.txt" in the program folder: each topic a "*", its title, ":", CR LF and
// its text, the topics joined by CR LF.
inline const QString HelpTopicsFileName = QStringLiteral("Help_Topics.txt");

struct HelpTopicsRecord {
    QStringList titles;
    QStringList texts;
};

// The topics of a file's text. A text that breaks the format throws Type mismatch, naming what is wrong.
HelpTopicsRecord ParseHelpTopicsText(const QString& fileText);
QString FormatHelpTopicsText(const HelpTopicsRecord& topics);
