#pragma once

#include <QString>
#include <QStringList>

// The languages Quellix speaks, English first: it is the source language and needs no file.
const QStringList& SupportedLanguages();

// The language to speak: the requested code when Quellix has it, any other request English;
// with no request, the first of the system's languages (most wanted first, as "de-DE" or "de")
// that Quellix has, else English.
QString ChooseLanguage(const QString& requested, const QStringList& systemLanguages);

// Installs the program's and Qt's own translations for the language ChooseLanguage picks for
// requested and the system locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as Qt reads them).
// Replaces the language installed before.
void InstallLanguage(const QString& requested = QString());

// Numbers as the requested language writes them where the system's locale speaks another:
// "--language de" under an English locale writes "2,0 s". No request keeps the system's.
void UseNumbersOf(const QString& requested);

// The code of the language installed last; "en" before any.
QString CurrentLanguage();

// directory + relativePath in the current language: "name_de.ext" for "name.ext" when it is
// there, else the English file. relativePath is one of the program's own constants.
QString LocalizedFile(const QString& directory, const QString& relativePath);
