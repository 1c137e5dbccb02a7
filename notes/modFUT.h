#pragma once

#include <QString>
#include <QStringList>

// The lists of frequently used terms, one file per list (formats/TermListFile.h). Exactly one list is
// current (FUTFileName); its terms are held in FUTTerms.

// Makes the file named by FUTFileName the current list and shows its terms in the terms window.
void ReadFrequentlyUsedTerms();
// Writes the terms window's list to the current list's file.
void SaveFrequentlyUsedTerms();
// Whether the program folder holds a file spelt exactly FUTFileName.
bool FUTFileExists();
// Asks for a name and makes an empty list of it current; true when it did.
bool CreateNewFUTFile();
// Shows the list files in place of the terms.
void ListFUTFiles();
// Opens the list at FUTFileIndex of the list of files.
void LoadSelectedFUTFile();
// Makes the next list file current (F3 in the notes editor).
void LoadNextFUTFile();

// Replaces the current list's file with `text`; a missing file is not made anew (File not found), and a
// list that was not read whole is not written over (the reader's error).
void WriteFUTFile(const QString& text);
