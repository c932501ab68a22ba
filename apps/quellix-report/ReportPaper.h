#pragma once

#include <QPageSize>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

// The paper --paper names ("a4", "letter"); none for another name.
std::optional<QPageSize::PageSizeId> PaperNamed(const QString& name);
QStringList PaperNames();

// The paper of the locale the environment names for paper, as the C library takes it: LC_ALL,
// then LC_PAPER, then LANG; the system locale's where none is set.
QPageSize::PageSizeId DefaultPaper(const QProcessEnvironment& environment);
