/*
 * Keeps the chosen game folder in the user's native-format settings, offers the desktop's folder
 * chooser and a message box as the ways to ask, and at start-up enters the folder that
 * decideGameFolder names. enterGameFolder gathers the facts, passing rememberedGameFolder as a
 * function, then acts on the decision's source. For Ask it starts the chooser in the remembered
 * folder, else the home folder, and remembers a chosen folder before entering it. A folder that
 * cannot be entered is reported through `err` and gives Failed.
 */
#include "qt/game_folder_choice.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QSettings>
#include <memory>

#include "host.h"
#include "platform/platform.h"

namespace tfp::qt {
namespace {

// The program's name, as its executable is called: the folder and file of its settings.
constexpr char kSettingsName[] = "tavrin-fragstart";
constexpr char kGameFolderKey[] = "GameFolder";

// Each call opens a new QSettings on the same file, so a later call reads what rememberGameFolder
// synced.
std::unique_ptr<QSettings> userSettings() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kSettingsName,
                                     kSettingsName);
}

QString qs(const std::string& text) {
  return QString::fromStdString(text);
}

}  // namespace

QString userSettingsFile() {
  return userSettings()->fileName();
}

std::string rememberedGameFolder() {
  return userSettings()->value(kGameFolderKey).toString().toStdString();
}

bool rememberGameFolder(const std::string& folder) {
  const auto settings = userSettings();
  settings->setValue(kGameFolderKey, qs(folder));
  // Writing now lets the status below report a failed write.
  settings->sync();
  return settings->status() == QSettings::NoError;
}

GameFolderQuestions desktopGameFolderQuestions() {
  GameFolderQuestions questions;
  questions.choose = [](const std::string& question, const std::string& startIn) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), qs(question),
                                             qs(startIn))
        .toStdString();
  };
  questions.tell = [](const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, kProgramTitle, qs(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    // Plain text, so a folder path holding markup characters shows as written.
    box.setTextFormat(Qt::PlainText);
    box.exec();
  };
  return questions;
}

GameFolderStart enterGameFolder(const Options& options, Platform& platform,
                                const GameFolderQuestions& questions, const TextSink& err) {
  // The user's settings are read only when neither --game-dir nor the current directory decides.
  const GameFolderFacts facts = gameFolderFacts(options, platform, rememberedGameFolder);
  const std::string& remembered = facts.remembered;
  const GameFolderDecision decision = decideGameFolder(facts);
  std::string folder = decision.folder;
  switch (decision.source) {
    case GameFolderDecision::Source::CurrentDirectory:
      // The program already runs in the game folder, so no directory is changed.
      return GameFolderStart::Entered;
    case GameFolderDecision::Source::Option:
    case GameFolderDecision::Source::Remembered:
      break;
    case GameFolderDecision::Source::Ask:
      folder = askForGameFolder(platform, decision.question,
                                remembered.empty() ? QDir::homePath().toStdString() : remembered,
                                questions.choose, questions.tell);
      // The chooser gives an empty path when the user cancels it.
      if (folder.empty()) return GameFolderStart::Cancelled;
      // A failed write does not stop the folder from being entered.
      rememberGameFolder(folder);
      break;
  }
  if (platform.setCurrentDirectory(folder)) return GameFolderStart::Entered;
  err(cannotUseGameDirectoryMessage(folder) + '\n');
  return GameFolderStart::Failed;
}

}  // namespace tfp::qt
