// SPDX-License-Identifier: BSD-3-Clause
// Not part of the library's API: the application object's loading of translations.
#pragma once

class QCoreApplication;

namespace Gq_Translations {

/**
 * Installs, for the user's locale (QLocale()), Qt's own translation of its standard texts where the system has
 * one, and the library's translation, which is compiled into the library. Both translators are children of the
 * application and go with it; a locale without a translation installs nothing. GUI thread only.
 * @param application the application object that owns the translators
 * @return the number of translators installed (0, 1 or 2)
 */
int install(QCoreApplication& application);

} // namespace Gq_Translations
