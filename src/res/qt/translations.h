// The language the program speaks. Japanese is its own language: every shown text is written in Japanese
// and shown as it is without a translator. The other languages are the translations built into the
// program (one kapu_<language>.qm each, made from src/res/translations/kapu_<language>.ts).
#pragma once

#include <QString>
#include <QStringList>

namespace kapu {

inline constexpr const char* kSourceLanguage = "ja";
inline constexpr const char* kFallbackLanguage = "en";  // for a desktop that asks only for languages not shipped

// Japanese and the languages of the built-in translations.
QStringList ShippedLanguages();

// The language for the desktop's UI languages in order of preference (QLocale::uiLanguages(): "de-DE",
// "en", "C"): the first the program ships wins, by its full name ("pt_BR") or its language ("pt"); "C" or
// "POSIX", and an empty list, mean Japanese; nothing shipped means English.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& shipped);

// Loads the program's translation and Qt's own (standard buttons, context menus, --help) for the chosen
// language and installs them on the application, replacing earlier ones. Returns the language.
QString InstallTranslations(const QStringList& uiLanguages);
// Takes the translations away again: Japanese, Qt's texts in English.
void RemoveTranslations();
// The language installed last (Japanese before any).
QString CurrentLanguage();

// A Japanese source text of the core's data (res/, view/) in the language installed.
QString Tr(const char* context, const char* source);

}  // namespace kapu
