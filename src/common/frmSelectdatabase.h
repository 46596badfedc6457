#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace db {
class DbError;
}

// What tells one program's start-up window from the other's.
struct StartupProgram {
    QString productWord;  // "Telvo"
    QString moduleName;   // the module's long name, shown before the product word
    QString version;      // "1.1.0"
    std::function<void(QWidget* parent)> showAbout;
    // The school tables the program reads: Continue refuses a file without
    // them, before anything is written into it.
    QStringList schoolTables;
    // Shown in a plain box, in place of the error report, when the check
    // finds the chosen file is no school database; empty: the error report.
    // A school database that holds an unfinished save or has a damaged
    // password check always gets the error report, which names the reason;
    // one that another user holds, or that has another installation's
    // password, is told so in plain words.
    QString refusedFileMessage;
    // Adds the program's missing tables to the school database gSchoolDbPath;
    // throws db::DbError when the database cannot be prepared.
    std::function<void()> installTables;
    // The routine label of Continue in the error report.
    QString continueProcedure;
    // Shows the program's next window once the start-up window is hidden.
    std::function<void()> handOver;
};

// The first window of both programs: picks the school database.
class frmSelectdatabase : public QWidget {
    Q_OBJECT
public:
    explicit frmSelectdatabase(StartupProgram program, QWidget* parent = nullptr);

    // The window's load: caption and home folder. Returns false when the
    // temporary folder cannot be set up; the message has been shown and the
    // program must end before the window is shown.
    bool Form_Load();

    void optNetDB_Click();
    void txtNetDBPath_Change();
    void cmdNetDBBrowse_Click();
    void cmdNetDBOpen_Click();
    void cmdDisclaimer_Click();
    void cmdExit_Click();

    // The stored path of the school database, shared by both programs.
    static QString LoadDatabaseSetting();
    static void SaveDatabaseSettings();

    QRadioButton* optNetDB = nullptr;
    QGroupBox* frameNetDB = nullptr;
    QLineEdit* txtNetDBPath = nullptr;
    QPushButton* cmdNetDBBrowse = nullptr;
    QPushButton* cmdNetDBOpen = nullptr;
    QPushButton* cmdDisclaimer = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* lblTitle = nullptr;

private:
    enum class Step { CheckFile, InstallTables };
    // Tells why a step of Continue failed; the window stays for another try.
    void tellFailure(const db::DbError& error, Step step) const;

    StartupProgram m_program;
    QString m_lastDialogFile;  // the file dialog keeps its last choice between uses
};
