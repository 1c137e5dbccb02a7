#pragma once

#include <QString>
#include <optional>

// The help topics of Help_Topics.txt and the phrase search of the help browser.

// Fills HelpTopics from the text of a topics file. A text that breaks the format throws RuntimeError (Type
// mismatch) and leaves no topics.
void ParseHelpTopics(const QString& fileText);
// Reads AppPath + "Help_Topics.txt" and parses it. A missing or broken file is reported once, as
// "ReadHelpTopics", and leaves no topics. Answers whether topics were read.
bool LoadHelpTopicsFile();

// The phrase as the search compares it: without leading and trailing blanks, in upper case.
QString HelpSearchPhrase(const QString& typed);
// The 1-based position of the phrase in topic `topic`'s text at or after `start1`, ignoring case; 0 when
// there is none.
int HelpSearch(const QString& phrase, int topic, int start1);

struct HelpHit {
    int topic; // topic index
    int pos;   // 1-based position in its text
};
// The first hit from topic `fromTopic` at `fromPos` on, later topics from their first character.
// Titles are never searched. Nothing for an empty phrase or when no topic holds it.
std::optional<HelpHit> HelpFind(const QString& phrase, int fromTopic, int fromPos);

// Reads the topics and fills the help area of the main window.
void ReadHelpTopics();
