#pragma once

#include <QString>
#include <vector>

// The help topics, "Help_Topics.txt" in the program folder: each topic a "*", its title, ":", CR LF and
// its text, the topics joined by CR LF.
inline const QString HelpTopicsFileName = QStringLiteral("Help_Topics.txt");

// One topic: its title, and its text as it stands between its title line and the next topic.
struct HelpTopic {
    QString title;
    QString text;
    bool operator==(const HelpTopic&) const = default;
};

// The topics of a file's text, in order. A text that breaks the format throws Type mismatch, naming what is
// wrong.
std::vector<HelpTopic> ParseHelpTopicsText(const QString& fileText);
QString FormatHelpTopicsText(const std::vector<HelpTopic>& topics);
