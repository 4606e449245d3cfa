#include "res/qt/translations.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace kapu {
namespace {

const QString kTranslationFolder = QStringLiteral(":/i18n");

// Qt's way for a translation to say its writing direction: "RTL" mirrors the widgets, "LTR" does not. Every
// translation of the program says it itself, so the mirroring does not hang on Qt's own catalogues.
const char* const kDirectionContext = "QGuiApplication";
const char* const kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The direction the installed translations give (Qt 6.4 reads it by itself only at some changes; here it
// is set each time, the same way on every Qt version).
void SetLayoutDirection()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return;
    const bool rightToLeft = QCoreApplication::translate(kDirectionContext, kLayoutDirection) == QLatin1String("RTL");
    QGuiApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

// A shipped variant of the language asked for, written in the same script: pt_PT and pt get pt_BR, zh_HK
// and zh_MO get zh_TW (Traditional), zh_SG and zh get zh_CN (Simplified). Empty when none is shipped.
QString SameLanguageAndScript(const QString& wanted, const QStringList& shipped)
{
    const QLocale asked(wanted);
    if (asked.language() == QLocale::C) return {};
    for (const QString& candidate : shipped) {
        const QLocale variant(candidate);
        if (variant.language() == asked.language() && variant.script() == asked.script()) return candidate;
    }
    return {};
}

struct Installed {
    QString language = QString::fromLatin1(kSourceLanguage);
    std::unique_ptr<QTranslator> program, qt;
};

Installed& Current()
{
    static Installed installed;
    return installed;
}

void Remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

std::unique_ptr<QTranslator> Load(const QString& name, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get())) return nullptr;
    return translator;
}

}  // namespace

QStringList ShippedLanguages()
{
    QStringList languages{QString::fromLatin1(kSourceLanguage)};
    // Sorted out by hand: a name filter would compile a regular expression, whose library's pages are then
    // the only reason for it at start-up.
    const QLatin1String prefix("kapu_"), suffix(".qm");
    for (const QString& file : QDir(kTranslationFolder).entryList(QDir::Files, QDir::Name)) {
        if (file.size() > prefix.size() + suffix.size() && file.startsWith(prefix) && file.endsWith(suffix))
            languages << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    }
    return languages;
}

QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& shipped)
{
    if (uiLanguages.isEmpty()) return QString::fromLatin1(kSourceLanguage);
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (wanted == QLatin1String("C") || wanted == QLatin1String("POSIX"))
            return QString::fromLatin1(kSourceLanguage);
        if (shipped.contains(wanted)) return wanted;
        QString language = wanted.section(QLatin1Char('_'), 0, 0).toLower();
        if (shipped.contains(language)) return language;
        if (QString variant = SameLanguageAndScript(wanted, shipped); !variant.isEmpty()) return variant;
    }
    return QString::fromLatin1(kFallbackLanguage);
}

void RemoveTranslations()
{
    Installed& installed = Current();
    Remove(installed.program);
    Remove(installed.qt);
    installed.language = QString::fromLatin1(kSourceLanguage);
    SetLayoutDirection();
}

QString InstallTranslations(const QStringList& uiLanguages)
{
    RemoveTranslations();
    Installed& installed = Current();
    installed.language = ChooseLanguage(uiLanguages, ShippedLanguages());
    if (installed.language != QLatin1String(kSourceLanguage))
        installed.program = Load(QStringLiteral("kapu_") + installed.language, kTranslationFolder);
    // Qt's own texts are English: for English they need no translation.
    if (installed.language != QLatin1String("en"))
        installed.qt =
            Load(QStringLiteral("qtbase_") + installed.language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    SetLayoutDirection();
    return installed.language;
}

QString CurrentLanguage() { return Current().language; }

QString Tr(const char* context, const char* source) { return QCoreApplication::translate(context, source); }

}  // namespace kapu
