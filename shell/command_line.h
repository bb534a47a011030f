// The editor's command line: the options that print something and end the program, and
// the feed files (or web addresses) to open.
#pragma once

#include <QString>
#include <QStringList>

struct StartupCommandLine
{
    enum class Action { Run, ShowHelp, ShowVersion, Fail };
    Action action = Action::Run;
    /// Files and addresses in the order given; the first is opened at start.
    QStringList files;
    /// Why the command line was refused (Action::Fail), in the interface language.
    QString error;
};

/// Reads the program's arguments (the program name first). Works without an application
/// object, so that a second instance can tell the running one what to open before it
/// builds anything.
StartupCommandLine ParseStartupCommandLine(const QStringList &arguments);

/// The text of --help in the interface language (needs the application object and the
/// language chosen for this run).
QString StartupHelpText();
/// The text of --version: the program's name and version.
QString StartupVersionText();

/// Prints what an action other than Run asks for (help and version on standard output,
/// a refusal on standard error) and answers the exit code: 0, or 2 for a refused command
/// line.
int PrintStartupAnswer(const StartupCommandLine &commandLine);
