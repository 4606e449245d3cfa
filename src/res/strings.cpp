/*
 * Keeps the shell's fixed texts in one constant table keyed by id and finds them by linear search,
 * handing out the source text untranslated.
 */
#include "res/strings.h"

#include "res/menu.h"
#include "res/tr_marker.h"

namespace kapu::res {
namespace {

struct Entry {
    int id;
    std::string_view text;
};

// The whole text, line feed included, is the translation key, so rewording an entry here loses its
// existing translations.
constexpr Entry kStringTable[] = {
    {IdsOleInitFailed,
     KAPU_TR_NOOP("Strings", "OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。")},
    {IdrMainFrame, "KAPU"},
    {AfxIdsAppTitle, "KAPU"},
    {AfxIdsIdleMessage, KAPU_TR_NOOP("Strings", "レディ")},
    {cmd::Settings, KAPU_TR_NOOP("Strings", "設定を変更する\n設定")},
    {cmd::HowToPlay, KAPU_TR_NOOP("Strings", "遊び方を表示する\n遊び方")},
    {cmd::HelpFile, KAPU_TR_NOOP("Strings", "ヘルプを表示する\nヘルプ")},
    {cmd::About, KAPU_TR_NOOP("Strings", "プログラム情報、バージョン、著作権を表示する\nバージョン情報")},
    {cmd::Exit, KAPU_TR_NOOP("Strings", "アプリケーションを終了する\n終了")},
    {cmd::Print, KAPU_TR_NOOP("Strings", "絵を印刷する\n印刷")},
    {cmd::OpenPictures, KAPU_TR_NOOP("Strings", "とっておいた絵のフォルダーを開く\n絵のフォルダー")},
};

}  // namespace

// The view points into a string literal, so it stays valid for the whole run.
std::string_view LoadString(int id)
{
    // The first match wins: a later entry with the same id would never be returned.
    for (const Entry& e : kStringTable)
        if (e.id == id) return e.text;
    return {};
}

}  // namespace kapu::res
