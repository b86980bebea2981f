// SPDX-License-Identifier: BSD-3-Clause
#include "Gq_Translations_p.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QTranslator>

namespace {

// The library's .qm files live in its resources, so that a program finds them wherever it was installed or
// built; the installed copies under share/Gq/translations are for tools.
const char* const libraryTranslationsFolder = ":/gq/translations";

// Loads "<base>_<language>.qm" from the folder for the best match of the locale's UI languages.
bool installTranslator(QCoreApplication& application, const QLocale& locale, const QString& base, const QString& folder)
{
    auto* translator = new QTranslator(&application);
    if (translator->load(locale, base, QStringLiteral("_"), folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

namespace Gq_Translations {

int install(QCoreApplication& application)
{
    // QLocale() follows LC_ALL, LC_MESSAGES, LANG and LANGUAGE unless the program chose a default locale first.
    const QLocale locale;
    int installed = 0;
    // Translators installed later are asked first: the library's own texts come before Qt's.
    if (installTranslator(application, locale, QStringLiteral("qtbase"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        ++installed;
    if (installTranslator(application, locale, QStringLiteral("gq"), QString::fromLatin1(libraryTranslationsFolder)))
        ++installed;
    return installed;
}

} // namespace Gq_Translations
