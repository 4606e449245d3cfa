#include "res/strings.h"

#include "res/menu.h"

namespace kapu::res {
namespace {

struct Entry {
    int id;
    std::string_view text;
};

constexpr Entry kStringTable[] = {
    {IdsOleInitFailed, "OLE の初期化に失敗しました。OLE ライブラリのバージョンが正しいことを確認してください。"},
    {IdrMainFrame, "KAPU"},
    {AfxIdsAppTitle, "KAPU"},
    {AfxIdsIdleMessage, "レディ"},
    {cmd::Settings, "設定を変更する\n設定"},
    {cmd::HowToPlay, "遊び方を表示する\n遊び方"},
    {cmd::HelpFile, "ヘルプを表示する\nヘルプ"},
    {cmd::About, "プログラム情報、バージョン、著作権を表示する\nバージョン情報"},
    {cmd::Exit, "アプリケーションを終了する\n終了"},
};

}  // namespace

std::string_view LoadString(int id)
{
    for (const Entry& e : kStringTable)
        if (e.id == id) return e.text;
    return {};
}

std::string_view CommandPrompt(int id)
{
    const std::string_view text = LoadString(id);
    return text.substr(0, text.find('\n'));
}

}  // namespace kapu::res
